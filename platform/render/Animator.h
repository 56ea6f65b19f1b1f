#pragma once
// Runs an animator controller on its object: from the default state on, each frame it
// advances the current state by the frame's scaled time x speed x the state's speed, takes
// the first transition whose conditions hold (calling the hooks' OnStateExit of the state it
// leaves and OnStateEnter of the next, which starts at time 0), then poses the objects below
// it with the state's clip. A disabled animator does nothing and the pose stays; enabled again
// it goes on from the same state and time. Triggers stay set until a transition consumes them
// or ResetTrigger clears them.
//
// Content: {"type": "Animator", "controller": "Animations/PuzzleModel", "speed": 1}
// (see AnimatorController.h for the controller's form).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/StateMachineBehaviour.h"

namespace Engine {

class Animator : public Component {
 public:
  const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
  // Starts again from the default state.
  void SetController(std::shared_ptr<AnimatorController> value);
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  // A name no transition uses is reported and ignored.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  // The hook of type T of any state (the first one), none when the controller has no such hook.
  template <class T>
  T* GetBehaviour();
  // Name, normalised time and length of the current state (empty before the first evaluation).
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

  // One evaluation step of seconds (Update passes the frame's scaled time).
  void Evaluate(float seconds);
  void Update() override;
  static void DeclareFields(FieldList& fields);

 private:
  void MakeBehaviours();
  void EnterState(int index);
  template <class F>
  void ForEachBehaviour(int state, F&& f);

  std::shared_ptr<AnimatorController> controller;
  float speed = 1.0f;
  int current = -1;
  float stateTime = 0.0f;
  std::set<std::string> triggers;
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
  const AnimatorController* behavioursOf = nullptr;
};

template <class T>
T* Animator::GetBehaviour() {
  MakeBehaviours();
  for (auto& perState : behaviours)
    for (auto& behaviour : perState)
      if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
  return nullptr;
}

}  // namespace Engine
