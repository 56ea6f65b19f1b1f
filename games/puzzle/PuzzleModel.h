#pragma once
// The root of a puzzle model: the device's name and texts, the camera distances, its parts
// (ModelComponent, in solving order), the assemble and disassemble animations of its animation
// controller with their completion hooks, and the clickable details of the finished model.
// Content: {"type": "PuzzleModel", "displayName": "Parní turbína", "startText": "...", "finishText": "...",
//           "overviewCameraDistance": 50, "solvingCameraDistance": 25, "CameraTarget": "CameraTarget"}
// The animation controller is the first Animator at or below the root; its "Assemble" and
// "Disassemble" triggers start the animations, whose states carry the hooks.
#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/AnimationCompleteCallback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/StateMachineBehaviour.h"

namespace Engine {
class Animator;
class GameObject;
class Material;
class Texture;
}  // namespace Engine

namespace Game::Puzzle {

class CameraTarget;
class ModelComponent;
class ModelComponentDetail;

// Calls its callback when the animation controller leaves the state it is attached to.
class AnimationCompleteHook : public Engine::StateMachineBehaviour {
 public:
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
  AnimationCompleteCallback callback;
};
class AssembleCompleteBehaviour : public AnimationCompleteHook {};
class DisassembleCompleteBehaviour : public AnimationCompleteHook {};

class PuzzleModel : public Engine::Component {
 public:
  static constexpr const char* AssembleTrigger = "Assemble";
  static constexpr const char* DisassembleTrigger = "Disassemble";

  const std::string& DisplayName() const { return _displayName; }
  const std::string& StartText() const { return _startText; }
  const std::string& FinishText() const { return _finishText; }
  Game::Puzzle::CameraTarget* GetCameraTarget() const { return CameraTarget.Get(); }
  Engine::Animator* Animator() const;

  // Every active part of the scene, in the reverse of the order the scene finds them; built on
  // first use.
  const std::vector<Engine::Ref<ModelComponent>>& ModelComponents();
  bool Solved();
  void SetSolved(bool value);
  // The first part with that id; none with a warning.
  ModelComponent* GetModelComponentById(const std::string& id);
  void Assemble(AnimationCompleteCallback callback);
  void Disassemble(AnimationCompleteCallback callback);
  void SolveStartingComponents();
  void SetObservationEnabled(bool enabled);
  void HideAllExceptDetail(ModelComponentDetail* visibleComponent);
  void HideExceptRecursive(Engine::GameObject& parent, ModelComponentDetail* visibleComponent);
  void ShowAllComponentDetails();

  static void DeclareFields(Engine::FieldList& fields);

  std::string _displayName;
  std::string _startText;
  std::string _finishText;
  float overviewCameraDistance = 50;
  float solvingCameraDistance = 25;
  std::shared_ptr<Engine::Material> skybox;
  std::shared_ptr<Engine::Texture> lightingCustomReflection;
  Engine::Ref<Game::Puzzle::CameraTarget> CameraTarget;

 private:
  template <class Hook>
  void Play(const char* trigger, const char* hookName, AnimationCompleteCallback callback);

  bool componentsCollected = false;
  std::vector<Engine::Ref<ModelComponent>> _modelComponents;
};

}  // namespace Game::Puzzle
