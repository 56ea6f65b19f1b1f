/*
 * Swaps the live 3D view for a backdrop and back again. CaptureMainCamera remembers what it
 * switches off, ReactivateMainCamera switches exactly that on again, and Hide forgets it when the
 * scene is about to go.
 */
#include "app/Canvas3D.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "scene/LocationPointsManager.h"
#include "scene/SceneCameraControl.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::Canvas3D, "Canvas3D")
PROUD_REGISTER_COMPONENT(Game::AppScreenManager, "AppScreenManager")

void Canvas3D::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("back", &Canvas3D::back);
}

void Canvas3D::Init() {
  useBack = true;
  gameObject().SetActive(false);
  if (back) back->SetActive(false);
}

Engine::GameObject* Canvas3D::GetCamera() const {
  auto* control = Engine::FindObjectOfType<SceneCameraControl>();
  return control ? &control->gameObject() : nullptr;
}

void Canvas3D::CaptureMainCamera() {
  // Cleared first, so that after an early return ReactivateMainCamera cannot wake objects from an
  // earlier capture.
  currentCamera = nullptr;
  currentLocationPointsManager = nullptr;
  Engine::GameObject* camera = GetCamera();
  if (!camera) return;
  currentCamera = camera;
  if (back) back->SetActive(true);
  camera->SetActive(false);
  // The location points are optional; without a manager only the camera is switched off.
  if (auto* manager = Engine::FindObjectOfType<LocationPointsManager>()) {
    currentLocationPointsManager = &manager->gameObject();
    currentLocationPointsManager->SetActive(false);
  }
}

void Canvas3D::ReactivateMainCamera() {
  if (back) back->SetActive(false);
  if (currentCamera) currentCamera->SetActive(true);
  if (currentLocationPointsManager) currentLocationPointsManager->SetActive(true);
  currentCamera = nullptr;
  currentLocationPointsManager = nullptr;
}

// Leaves the captured objects switched off, which suits a scene change but not the closing of a
// panel.
void Canvas3D::Hide() {
  if (back) back->SetActive(false);
  currentCamera = nullptr;
  currentLocationPointsManager = nullptr;
}

}  // namespace Game
