#pragma once
// The state machine an Animator runs: named states, each playing a clip at a speed with its
// hooks (StateMachineBehaviour type names), a default state, and transitions. A transition
// leaves its `from` state (any state when from is empty) for `to` when its trigger is set
// (the transition consumes it) and, with an exit time, once the state's normalised time has
// reached it; it needs a trigger, an exit time or both, and one from any state needs a
// trigger. Transitions are instantaneous; those from any state are checked first, then in
// the order given.
//
// Content: a resource path ("Animations/PuzzleModel") or inline data
//   {"defaultState": "Assembled",
//    "states": [{"name": "Assembled"},
//               {"name": "Disassemble", "clip": "Animations/Disassemble", "speed": 1,
//                "behaviours": ["DisassembleCompleteBehaviour"]}, ...],
//    "transitions": [{"from": "Assembled", "to": "Disassemble", "trigger": "Disassemble"},
//                    {"from": "Disassemble", "to": "Disassembled", "exitTime": 1}, ...]}
// The default state defaults to the first one.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/render/AnimationClip.h"

namespace Engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // none: the state holds the pose
  float speed = 1.0f;
  std::vector<std::string> behaviours;
  static void DeclareFields(FieldListT<AnimatorState>& fields);
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::string trigger;
  float exitTime = -1.0f;  // negative: none
  int fromIndex = -1;      // resolved at load; -1 for any state
  int toIndex = -1;
  static void DeclareFields(FieldListT<AnimatorTransition>& fields);
};

class AnimatorController {
 public:
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // any-state ones first after loading

  int FindState(const std::string& name) const;
  int DefaultStateIndex() const { return FindState(defaultState); }
  bool HasTrigger(const std::string& trigger) const;

  static void DeclareFields(FieldListT<AnimatorController>& fields);
  static std::shared_ptr<AnimatorController> Load(const std::string& path);
  static std::shared_ptr<AnimatorController> ReadResource(const std::string& path, std::string& error);
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, LoadContext& ctx);
};

}  // namespace Engine

PROUD_DECLARE_FIELD_CODEC(std::shared_ptr<Engine::AnimatorController>)
