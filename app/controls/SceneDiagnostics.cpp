/*
 * Keeps a reflection probe in step with the camera, prints the camera's angles, and opens a
 * diagnostics panel after a series of quick clicks. DebugButton counts the clicks, and the last of
 * them activates both the frame counter and the DebugPanel, which are hidden until then by the
 * Awake of the button and of the panel. A panel button arrives as a message with a number, runs
 * one action and hides the panel; the frame counter stays on.
 */
#include "app/controls/SceneDiagnostics.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/Plane.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MirrorReflectionController, "MirrorReflectionController")
PROUD_REGISTER_COMPONENT(Game::CameraInfoUtils, "CameraInfoUtils")
PROUD_REGISTER_COMPONENT(Game::DebugButton, "DebugButton")
PROUD_REGISTER_COMPONENT(Game::DebugPanel, "DebugPanel")

void MirrorReflectionController::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("reflectionProbeTransform", &MirrorReflectionController::reflectionProbeTransform);
  f.Add("cameraTransform", &MirrorReflectionController::cameraTransform);
  f.Add("mirrorTransform", &MirrorReflectionController::mirrorTransform);
}

void MirrorReflectionController::LateUpdate() {
  if (!reflectionProbeTransform || !cameraTransform || !mirrorTransform) return;
  const Engine::Vector3 normal = mirrorTransform->Forward();
  const Engine::Plane plane(normal, mirrorTransform->Position());
  const Engine::Vector3 camera = cameraTransform->Position();
  const Engine::Vector3 closest = plane.ClosestPointOnPlane(camera);
  // The absolute distance puts the probe on the side the mirror's forward direction points to,
  // whichever side the camera is on. With the mirror at the origin facing +z, a camera at (1, 2,
  // -3) has the closest point (1, 2, 0) and the distance 3, so the probe goes to (1, 2, 3).
  reflectionProbeTransform->SetPosition(closest + normal * std::abs(plane.GetDistanceToPoint(camera)));
}

void CameraInfoUtils::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("text", &CameraInfoUtils::text);
}

void CameraInfoUtils::Update() {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera || !text) return;
  const Engine::Vector3 angles = camera->transform().EulerAngles();
  // Halves round to even (the default rounding mode).
  text->SetText("H: " + std::to_string(static_cast<int>(std::nearbyint(angles.y))) +
                "\nV: " + std::to_string(static_cast<int>(std::nearbyint(angles.x))));
}

void DebugButton::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("debugPanel", &DebugButton::debugPanel);
  f.Add("fpsText", &DebugButton::fpsText);
}

DebugButton::DebugButton() {
  OnMessage("ClickHandler", [this](const std::any&) { ClickHandler(); });
}

void DebugButton::Awake() {
  if (fpsText) fpsText->gameObject().SetActive(false);
}

void DebugButton::ClickHandler() {
  if (App::Kiosk()) return;  // no diagnostics for the visitors of an exhibit
  const float now = Engine::Time::RealtimeSinceStartup();
  // The first click of a series gives 0, so the sixth quick one reaches ClicksToOpen. A gap of
  // exactly ClickInterval already starts a new series. The initial lastClickTime lies far in the
  // past, which makes the very first click count as 0 too.
  clickCount = now - lastClickTime < ClickInterval ? clickCount + 1 : 0;
  lastClickTime = now;
  if (clickCount < ClicksToOpen) return;
  clickCount = 0;
  if (fpsText) fpsText->gameObject().SetActive(true);
  if (debugPanel) debugPanel->gameObject().SetActive(true);
}

void DebugButton::Update() {
  if (!fpsText || !fpsText->gameObject().ActiveSelf()) return;
  time += Engine::Time::DeltaTime();
  // The frame that completes the second is not in the number shown; it becomes the first of the
  // next count, hence fps = 1. With frames of 0.25 s the fourth shows 3, and each later second
  // shows 4.
  if (time >= 1) {
    fpsText->SetText(std::to_string(fps));
    fps = 1;
    time = 0;
  } else {
    ++fps;
  }
}

void DebugPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("defaultMaterial", &DebugPanel::defaultMaterial);
}

DebugPanel::DebugPanel() {
  OnMessage("CloseButtonClickHandler", [this](const std::any&) { CloseButtonClickHandler(); });
  OnMessage("DebugButtonClickHandler", [this](const std::any& argument) {
    // The pointer form of any_cast gives null for an argument of another type instead of throwing.
    // That case, like text that is no number, becomes button 0, which only hides the panel.
    const auto* number = std::any_cast<std::string>(&argument);
    DebugButtonClickHandler(number ? std::atoi(number->c_str()) : 0);
  });
}

void DebugPanel::Awake() { gameObject().SetActive(false); }

void DebugPanel::CloseButtonClickHandler() { gameObject().SetActive(false); }

void DebugPanel::DebugButtonClickHandler(int button) {
  switch (button) {
    case 1: Engine::Application::UnloadUnusedAssets(); break;
    case 2:
      // The whole game object goes, not just its light component.
      for (Engine::Light* light : Engine::FindObjectsOfType<Engine::Light>()) Engine::Destroy(&light->gameObject());
      break;
    case 3:
      // Each renderer keeps its number of material slots; every slot gets the same shared
      // material.
      for (Engine::MeshRenderer* renderer : Engine::FindObjectsOfType<Engine::MeshRenderer>())
        renderer->SetSharedMaterials(
            std::vector<std::shared_ptr<Engine::Material>>(renderer->SharedMaterials().size(), defaultMaterial));
      break;
    case 4:
      for (Engine::MeshRenderer* renderer : Engine::FindObjectsOfType<Engine::MeshRenderer>()) {
        renderer->SetCastShadows(false);
        renderer->SetReceiveShadows(false);
      }
      break;
    default: break;  // 5: the engine has no terrains
  }
  gameObject().SetActive(false);
}

}  // namespace Game
