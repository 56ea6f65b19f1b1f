/*
 * Plays a state machine over time: Update hands the frame's time to Evaluate, which enters the
 * default state if none is current, advances the state's clock, takes at most one transition,
 * samples the clip and calls the hooks. MakeBehaviours builds the hook objects on demand, one list
 * per state in the controller's order, so one index addresses both. Hooks may replace the
 * controller or destroy the animator, so Evaluate checks after the enter and exit hooks whether it
 * can go on.
 */
#include "platform/render/Animator.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Animator, "Animator")

void Animator::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("controller", &Animator::controller);
  f.Add("speed", &Animator::speed);
}

// The old state's hooks get no OnStateExit, and the new controller's hooks are made by the next
// MakeBehaviours call.
void Animator::SetController(std::shared_ptr<AnimatorController> value) {
  controller = std::move(value);
  current = -1;
  stateTime = 0.0f;
  triggers.clear();
}

void Animator::SetTrigger(const std::string& name) {
  if (!controller || !controller->HasTrigger(name)) {
    Log::Warning("Animator on " + gameObject().Name() + ": no trigger named '" + name + "'");
    return;
  }
  triggers.insert(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers.erase(name); }

void Animator::MakeBehaviours() {
  if (behavioursOf == controller.get()) return;
  behavioursOf = controller.get();
  behaviours.clear();
  if (!controller) return;
  for (const AnimatorState& state : controller->states) {
    // A state without hooks still gets an empty list, which keeps behaviours index for index with
    // the controller's states.
    auto& made = behaviours.emplace_back();
    for (const std::string& name : state.behaviours) made.push_back(StateMachineBehaviour::Create(name));
  }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  AnimatorStateInfo info;
  if (!controller || current < 0) return info;
  const AnimatorState& state = controller->states[static_cast<std::size_t>(current)];
  info.name = state.name;
  info.length = state.clip ? state.clip->length : 0.0f;
  // A state without a clip counts as one second long.
  info.normalizedTime = info.length > 0.0f ? stateTime / info.length : stateTime;
  return info;
}

template <class F>
void Animator::ForEachBehaviour(int state, F&& f) {
  // Hooks may destroy the animator or change its controller; both end the walk.
  Ref<Animator> self(this);
  const AnimatorController* of = behavioursOf;
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
  for (std::size_t i = 0; self && behavioursOf == of && i < behaviours[static_cast<std::size_t>(state)].size(); ++i)
    f(*behaviours[static_cast<std::size_t>(state)][i], info);
}

void Animator::EnterState(int index) {
  current = index;
  stateTime = 0.0f;
  ForEachBehaviour(index, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateEnter(*this, info); });
}

void Animator::Evaluate(float seconds) {
  if (!controller) return;
  // The copy keeps the states and transitions alive when a hook replaces the controller.
  const std::shared_ptr<AnimatorController> running = controller;
  Ref<Animator> self(this);
  // self is tested first, so the controller member of a destroyed animator is not read.
  auto interrupted = [&] { return !self || controller != running; };
  MakeBehaviours();
  if (current < 0) {
    EnterState(running->DefaultStateIndex());
    if (interrupted()) return;
  }
  stateTime += seconds * speed * running->states[static_cast<std::size_t>(current)].speed;
  for (const AnimatorTransition& t : running->transitions) {
    if (t.fromIndex >= 0 && t.fromIndex != current) continue;
    if (!t.trigger.empty() && !triggers.count(t.trigger)) continue;
    // With a 2 second clip and exitTime 1, a state time of 1.5 gives 0.75 and the transition
    // waits.
    if (t.exitTime >= 0.0f && GetCurrentAnimatorStateInfo().normalizedTime < t.exitTime) continue;
    // Consumed before the hooks run, so a trigger that a hook sets again is kept.
    triggers.erase(t.trigger);
    ForEachBehaviour(current, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateExit(*this, info); });
    if (interrupted()) return;
    EnterState(t.toIndex);
    if (interrupted()) return;
    break;
  }
  // current may have changed above: a state just entered is posed at time 0 and gets its
  // OnStateUpdate in the same call.
  if (const auto& clip = running->states[static_cast<std::size_t>(current)].clip) clip->Sample(transform(), stateTime);
  ForEachBehaviour(current, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateUpdate(*this, info); });
}

void Animator::Update() { Evaluate(Time::DeltaTime()); }

}  // namespace Engine
