/*
 * Manages the parts of a model, its two animations and the display of its details. The parts are
 * gathered on the first ModelComponents call, and the solved state is read and changed through
 * that list, so a part created later is not included. Play arms the completion hook, enables the
 * animator and sets the trigger; when the state is left, the hook switches the animator off and
 * runs the caller's callback. The hide and show methods switch renderers and colliders so that one
 * detail can be viewed alone.
 */
#include "games/puzzle/PuzzleModel.h"

#include <algorithm>

#include "games/puzzle/ModelComponent.h"
#include "games/puzzle/ModelComponentDetail.h"
#include "games/puzzle/camera/CameraTarget.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::PuzzleModel, "PuzzleModel")
PROUD_REGISTER_STATE_MACHINE_BEHAVIOUR(Game::Puzzle::AssembleCompleteBehaviour, "AssembleCompleteBehaviour")
PROUD_REGISTER_STATE_MACHINE_BEHAVIOUR(Game::Puzzle::DisassembleCompleteBehaviour, "DisassembleCompleteBehaviour")

void AnimationCompleteHook::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&) {
  // The callback may set the next one.
  if (AnimationCompleteCallback call = callback) call();
}

void PuzzleModel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("displayName", &PuzzleModel::_displayName);
  f.Add("startText", &PuzzleModel::_startText);
  f.Add("finishText", &PuzzleModel::_finishText);
  f.Add("overviewCameraDistance", &PuzzleModel::overviewCameraDistance);
  f.Add("solvingCameraDistance", &PuzzleModel::solvingCameraDistance);
  f.Add("skybox", &PuzzleModel::skybox);
  f.Add("lightingCustomReflection", &PuzzleModel::lightingCustomReflection);
  f.Add("CameraTarget", &PuzzleModel::CameraTarget);
}

Engine::Animator* PuzzleModel::Animator() const { return gameObject().GetComponentInChildren<Engine::Animator>(true); }

const std::vector<Engine::Ref<ModelComponent>>& PuzzleModel::ModelComponents() {
  if (!componentsCollected) {
    // A flag rather than an empty list marks the search as done, so a scene without parts is not
    // searched again on each call.
    componentsCollected = true;
    for (ModelComponent* c : Engine::FindObjectsOfType<ModelComponent>()) _modelComponents.emplace_back(c);
    std::reverse(_modelComponents.begin(), _modelComponents.end());
  }
  return _modelComponents;
}

// One unsolved part is enough for false; a list without live parts gives true.
bool PuzzleModel::Solved() {
  for (const auto& c : ModelComponents())
    if (c && !c->Solved()) return false;
  return true;
}

void PuzzleModel::SetSolved(bool value) {
  for (const auto& c : ModelComponents())
    if (c) c->SetSolved(value);
}

ModelComponent* PuzzleModel::GetModelComponentById(const std::string& id) {
  for (const auto& c : ModelComponents())
    if (c && c->Id() == id) return c.Get();
  Engine::Log::Warning("Model Component " + id + " was not found on PuzzleModel.");
  return nullptr;
}

template <class Hook>
void PuzzleModel::Play(const char* trigger, const char* hookName, AnimationCompleteCallback callback) {
  Engine::Ref<Engine::Animator> animator(Animator());
  Hook* hook = animator ? animator->GetBehaviour<Hook>() : nullptr;
  // The callback is dropped here, so steps the caller chained to the end of the animation do not
  // run.
  if (!hook) {
    Engine::Log::Error(std::string("Není nastaven ") + hookName + " na Animatoru.");
    return;
  }
  animator->SetEnabled(true);
  // The animator is switched off before the callback runs, because the callback may call Play
  // again. The other way round, the animator that Play had just enabled would be disabled at once
  // and the new animation would stop.
  hook->callback = [animator, callback = std::move(callback)] {
    if (animator) animator->SetEnabled(false);
    if (callback) callback();
  };
  animator->SetTrigger(trigger);
}

void PuzzleModel::Assemble(AnimationCompleteCallback callback) {
  Play<AssembleCompleteBehaviour>(AssembleTrigger, "AssembleCompleteBehaviour", std::move(callback));
}

void PuzzleModel::Disassemble(AnimationCompleteCallback callback) {
  Play<DisassembleCompleteBehaviour>(DisassembleTrigger, "DisassembleCompleteBehaviour", std::move(callback));
}

void PuzzleModel::SolveStartingComponents() {
  for (const auto& c : ModelComponents())
    if (c && c->SolvedOnStart) c->SetSolved(true);
}

void PuzzleModel::SetObservationEnabled(bool enabled) {
  for (ModelComponentDetail* detail : gameObject().GetComponentsInChildren<ModelComponentDetail>(true))
    detail->SetObservationEnabled(enabled);
}

void PuzzleModel::HideAllExceptDetail(ModelComponentDetail* visibleComponent) {
  HideExceptRecursive(gameObject(), visibleComponent);
}

void PuzzleModel::HideExceptRecursive(Engine::GameObject& parent, ModelComponentDetail* visibleComponent) {
  // The null test is needed because GetComponent gives null on an object without a detail:
  // compared with a null visibleComponent it would match, and the model would be shown instead of
  // hidden.
  if (!visibleComponent || parent.GetComponent<ModelComponentDetail>() != visibleComponent) {
    if (auto* renderer = parent.GetComponent<Engine::Renderer>()) renderer->SetEnabled(false);
    if (auto* collider = parent.GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    // The search goes on below a hidden object because the wanted detail may lie deeper. It ends
    // at the detail itself, whose whole subtree is shown, nested details included.
    for (Engine::Transform* child : parent.transform().Children()) HideExceptRecursive(child->gameObject(), visibleComponent);
    return;
  }
  for (Engine::Renderer* renderer : parent.GetComponentsInChildren<Engine::Renderer>(true)) {
    // Switched on explicitly, since an earlier call for another detail may have hidden this
    // subtree.
    renderer->SetEnabled(true);
    if (auto* collider = renderer->gameObject().GetComponent<Engine::Collider>()) collider->SetEnabled(true);
  }
}

// Takes no account of Solved: renderers of unsolved parts would appear too, so it suits a model
// that is complete.
void PuzzleModel::ShowAllComponentDetails() {
  for (Engine::Renderer* renderer : gameObject().GetComponentsInChildren<Engine::Renderer>(true)) {
    renderer->SetEnabled(true);
    if (auto* collider = renderer->gameObject().GetComponent<Engine::Collider>()) collider->SetEnabled(true);
  }
}

}  // namespace Game::Puzzle
