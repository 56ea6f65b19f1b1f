/*
 * Turns JSON into a state machine that an Animator can run by index. Load goes through the asset
 * cache, which calls ReadResource for a path it has not seen; that reads the file and ends in
 * FromJson. FromJson loads the declared fields, rejects inconsistent data, resolves state names to
 * indexes and puts the transitions in the order in which they are to be tried.
 */
#include "platform/render/AnimatorController.h"

#include <algorithm>

#include "platform/render/AssetCache.h"
#include "platform/render/StateMachineBehaviour.h"

PROUD_DEFINE_ASSET_CODEC(Engine::AnimatorController)

namespace Engine {

void AnimatorState::DeclareFields(FieldListT<AnimatorState>& f) {
  f.Add("name", &AnimatorState::name);
  f.Add("clip", &AnimatorState::clip);
  f.Add("speed", &AnimatorState::speed);
  f.Add("behaviours", &AnimatorState::behaviours);
}

// fromIndex and toIndex are not declared because they are derived: FromJson fills them from the
// names.
void AnimatorTransition::DeclareFields(FieldListT<AnimatorTransition>& f) {
  f.Add("from", &AnimatorTransition::from);
  f.Add("to", &AnimatorTransition::to);
  f.Add("trigger", &AnimatorTransition::trigger);
  f.Add("exitTime", &AnimatorTransition::exitTime);
}

void AnimatorController::DeclareFields(FieldListT<AnimatorController>& f) {
  f.Add("defaultState", &AnimatorController::defaultState);
  f.Add("states", &AnimatorController::states);
  f.Add("transitions", &AnimatorController::transitions);
}

int AnimatorController::FindState(const std::string& name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

bool AnimatorController::HasTrigger(const std::string& trigger) const {
  return std::any_of(transitions.begin(), transitions.end(),
                     [&](const AnimatorTransition& t) { return t.trigger == trigger; });
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
  return LoadAsset<AnimatorController>(path);
}

std::shared_ptr<AnimatorController> AnimatorController::ReadResource(const std::string& path, std::string& error) {
  return ReadJsonAsset<AnimatorController>(path, error);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, LoadContext& ctx) {
  auto controller = std::make_shared<AnimatorController>();
  if (!FieldCodec<AnimatorController>::Load(json, *controller, ctx)) return nullptr;
  auto fail = [&](const std::string& reason) {
    ctx.Fail(reason);
    return nullptr;
  };
  if (controller->states.empty()) return fail("an animator controller needs at least one state");
  for (const AnimatorState& state : controller->states) {
    // FindState gives the first match, so a repeated name shows as a mismatch: with equal names at
    // 0 and 2, the state at 2 finds 0.
    if (controller->FindState(state.name) != &state - controller->states.data())
      return fail("two states are named '" + state.name + "'");
    // The hook is created only to test its name and dropped at once; each Animator makes its own.
    for (const std::string& behaviour : state.behaviours)
      if (!StateMachineBehaviour::Create(behaviour)) return fail("unknown state machine behaviour '" + behaviour + "'");
  }
  if (controller->defaultState.empty()) controller->defaultState = controller->states.front().name;
  if (controller->DefaultStateIndex() < 0) return fail("the default state '" + controller->defaultState + "' does not exist");
  for (AnimatorTransition& t : controller->transitions) {
    t.fromIndex = t.from.empty() ? -1 : controller->FindState(t.from);
    t.toIndex = controller->FindState(t.to);
    if ((!t.from.empty() && t.fromIndex < 0) || t.toIndex < 0)
      return fail("a transition names a state that does not exist ('" + t.from + "' to '" + t.to + "')");
    // An exit time alone is refused for a transition from any state, because it would apply to
    // whichever state is current, its own target included.
    if (t.trigger.empty() && (t.exitTime < 0.0f || t.from.empty()))
      return fail("the transition to '" + t.to + "' needs a trigger" + (t.from.empty() ? "" : " or an exit time"));
  }
  // The Animator takes the first transition that holds, so order is priority. A to B, any to C, B
  // to A becomes any to C, A to B, B to A. The test reads fromIndex, so this must follow the loop
  // above.
  std::stable_partition(controller->transitions.begin(), controller->transitions.end(),
                        [](const AnimatorTransition& t) { return t.fromIndex < 0; });
  return controller;
}

}  // namespace Engine
