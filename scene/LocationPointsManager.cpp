/*
 * Owns the labels of the scene's location points. Awake() prepares the event system, canvas scale
 * and template; Start() schedules Init(), which copies the template once per point found. Camera
 * controls then call UpdateLocationPointLabels() to place and order the labels, and Release()
 * destroys them, both before a new Init() and with the component.
 */
#include "scene/LocationPointsManager.h"

#include <algorithm>

#include "app/App.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scene/LocationPoint.h"
#include "scene/LocationPointLabel.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::LocationPointsManager, "LocationPointsManager")

void LocationPointsManager::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("standaloneEventSystemTemplate", &LocationPointsManager::standaloneEventSystemTemplate);
  f.Add("canvas", &LocationPointsManager::canvas);
  f.Add("locationPointLabelTemplate", &LocationPointsManager::locationPointLabelTemplate);
}

// Searches the children just for references the scene data left empty, so it can run again from
// Init() without replacing earlier results. The template is switched off because it serves as a
// pattern for copies, not as a label.
void LocationPointsManager::ResolveCanvasAndTemplate() {
  if (!canvas) canvas = gameObject().GetComponentInChildren<Engine::Canvas>(true);
  canvasRectTransform = canvas ? canvas->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
  if (!locationPointLabelTemplate) locationPointLabelTemplate = gameObject().GetComponentInChildren<LocationPointLabel>(true);
  if (locationPointLabelTemplate) locationPointLabelTemplate->gameObject().SetActive(false);
}

void LocationPointsManager::Awake() {
  // An event system that is already there, such as the application's, is kept; the template is
  // used just when none is found.
  if (!Engine::FindObjectOfType<Engine::EventSystem>() && standaloneEventSystemTemplate) {
    Engine::GameObject* events = Engine::Instantiate(standaloneEventSystemTemplate.Get());
    events->SetName(standaloneEventSystemTemplate->Name());
  }
  ResolveCanvasAndTemplate();
  App* app = App::Instance();
  Engine::CanvasScaler* appScaler = app ? app->UiScaler() : nullptr;
  Engine::CanvasScaler* scaler = canvas ? canvas->gameObject().GetComponent<Engine::CanvasScaler>() : nullptr;
  if (!appScaler || !scaler) return;
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
  // Labels take over the application's interface scale, reduced on phones: a factor of 2 becomes
  // 1.5 there. Without an application or a scaler on the canvas, the canvas keeps its own
  // settings.
  scaler->SetScaleFactor(appScaler->ScaleFactor() * (App::Phone() ? PhoneLabelScale : 1.0f));
}

void LocationPointsManager::Start() {
  Invoke("Init", InitDelay, [this] { Init(); });
}

void LocationPointsManager::OnDestroy() { Release(); }

void LocationPointsManager::Init() {
  // Clears the earlier labels first, so a repeated Init() doesn't leave two labels on one point.
  Release();
  ResolveCanvasAndTemplate();
  if (!canvas || !locationPointLabelTemplate) return;
  for (LocationPoint* point : Engine::FindObjectsOfType<LocationPoint>()) {
    Engine::GameObject* object = Engine::Instantiate(&locationPointLabelTemplate->gameObject(), &canvas->transform());
    object->SetName(locationPointLabelTemplate->gameObject().Name());
    // The template was switched off, so the copy is switched on here; label->Init() then switches
    // it off again until its point is found in sight.
    object->SetActive(true);
    auto* label = object->GetComponent<LocationPointLabel>();
    label->Init(point);
    locationPointLabels.emplace_back(label);
  }
}

void LocationPointsManager::Release() {
  for (auto& label : locationPointLabels) {
    if (!label) continue;
    // Unbinds the point before the object goes, so a late call on the label finds no source and
    // does nothing.
    label->Release();
    Engine::Destroy(&label->gameObject());
  }
  locationPointLabels.clear();
}

void LocationPointsManager::UpdateLocationPointLabels() {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera || locationPointLabels.empty() || !canvasRectTransform) return;
  for (auto& label : locationPointLabels)
    if (label) label->UpdateLabel(*camera, *canvasRectTransform);
  // Positions are updated first because they set the sorting key. The stable sort keeps labels of
  // equal height in their previous order, so they don't swap places between updates.
  std::stable_sort(locationPointLabels.begin(), locationPointLabels.end(),
                   [](const Engine::Ref<LocationPointLabel>& a, const Engine::Ref<LocationPointLabel>& b) {
                     return (a ? a->ZIndex() : 0.0f) < (b ? b->ZIndex() : 0.0f);
                   });
  // Moving each label to the front of the list in turn reverses the order: heights 0.2, 0.5, 0.9
  // end as siblings 0.9, 0.5, 0.2, with the lowest label last.
  for (auto& label : locationPointLabels)
    if (label) label->transform().SetAsFirstSibling();
}

// Sets a request that ShouldBeVisible() reads, so the labels fade at the next label update rather
// than here.
void LocationPointsManager::HideLabels() {
  for (auto& label : locationPointLabels)
    if (label) label->SetHideRequest(true);
}

void LocationPointsManager::ShowLabels() {
  for (auto& label : locationPointLabels)
    if (label) label->SetHideRequest(false);
}

}  // namespace Game
