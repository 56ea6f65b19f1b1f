#pragma once
// Hooks attached to states of an animator controller. Each Animator makes its own instance of
// every hook its controller names, and calls it when it enters a state, every evaluation in
// the state, and when it leaves the state (once per visit). Types are registered by name for
// content:
//
//   class AssembleCompleteBehaviour : public Engine::StateMachineBehaviour { ... };
//   PROUD_REGISTER_STATE_MACHINE_BEHAVIOUR(Puzzle::AssembleCompleteBehaviour, "AssembleCompleteBehaviour")
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Animator;

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // time in the state / clip length (1 = the clip played once)
  float length = 0.0f;          // seconds of the state's clip
  bool IsName(const std::string& stateName) const { return name == stateName; }
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {}
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}

  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  static void Register(const std::string& name, Factory factory);
  // None for an unknown name.
  static std::unique_ptr<StateMachineBehaviour> Create(const std::string& name);
};

template <class T>
struct StateMachineBehaviourRegistrar {
  explicit StateMachineBehaviourRegistrar(const char* name) {
    StateMachineBehaviour::Register(name, [] { return std::make_unique<T>(); });
  }
};

}  // namespace Engine

#define PROUD_BEHAVIOUR_CONCAT2(a, b) a##b
#define PROUD_BEHAVIOUR_CONCAT(a, b) PROUD_BEHAVIOUR_CONCAT2(a, b)
#define PROUD_REGISTER_STATE_MACHINE_BEHAVIOUR(Type, Name)                                               \
  static const ::Engine::StateMachineBehaviourRegistrar<Type> PROUD_BEHAVIOUR_CONCAT(proudBehaviour_, \
                                                                                     __LINE__)(Name);
