/*
 * Drives one label from its location point. Init() binds the point, colours the parts and leaves
 * the label switched off; after that UpdateLabel() projects the point to the screen, asks
 * ShouldBeVisible() and calls Show() or Hide() when the answer changes. Those two start an easing
 * that Update() plays out, one at a time, since each clears the other's. Without a source point,
 * before Init() or after Release(), the methods that place, show, hide or answer taps do nothing.
 */
#include "scene/LocationPointLabel.h"

#include <algorithm>

#include "app/screens/MainScreen.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/Ray.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/CameraSetup.h"
#include "scene/FilterPanel.h"
#include "scene/LocationPoint.h"
#include "scene/LocationPointColors.h"
#include "scene/SceneCameraControl.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::LocationPointLabelPanel, "LocationPointLabelPanel")
PROUD_REGISTER_COMPONENT(Game::LocationPointLabel, "LocationPointLabel")

using StageTools::Easing::EasingType;
using StageTools::Easing::FloatEasing;

void LocationPointLabelPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("text", &LocationPointLabelPanel::text);
}

// The text is set before its preferred width is measured, so the width belongs to the new title. A
// title 120 wide gives a text rectangle of 120 and a panel of 140; both heights stay as they were.
void LocationPointLabelPanel::Init(const std::string& title) {
  if (!text) return;
  text->SetText(title);
  const float width = text->PreferredWidth();
  if (auto* textRect = text->gameObject().GetComponent<Engine::RectTransform>())
    textRect->SetSizeDelta({width, textRect->SizeDelta().y});
  if (auto* rect = GetComponent<Engine::RectTransform>()) rect->SetSizeDelta({width + Padding, rect->SizeDelta().y});
}

LocationPointLabel::LocationPointLabel() {
  OnMessage("ClickedHandler", [this](const std::any&) { ClickedHandler(); });
}

void LocationPointLabel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("labelPanelRt", &LocationPointLabel::labelPanelRt);
  f.Add("lineRt", &LocationPointLabel::lineRt);
  f.Add("labelPanel", &LocationPointLabel::labelPanel);
  f.Add("anchorImage", &LocationPointLabel::anchorImage);
  f.Add("lineImage", &LocationPointLabel::lineImage);
  f.Add("panelImage", &LocationPointLabel::panelImage);
}

bool LocationPointLabel::IsGame() const {
  const CameraSetup* setup = sourcePoint ? sourcePoint->cameraSetup.Get() : nullptr;
  return setup && !setup->gameName.empty();
}

// A label counts as navigation when its setup exists and names no game, detail scene or content. A
// point without a setup is neither game nor navigation and so gets the content colours.
bool LocationPointLabel::IsNavigationLabel() const {
  const CameraSetup* setup = sourcePoint ? sourcePoint->cameraSetup.Get() : nullptr;
  return setup && setup->gameName.empty() && setup->detailSceneName.empty() && setup->contentId.empty();
}

void LocationPointLabel::Init(LocationPoint* point) {
  sourcePoint = point;
  visible = false;
  using Kind = LocationPointColors::Kind;
  // IsGame() and IsNavigationLabel() read sourcePoint, so it has to be assigned before this line.
  const auto colors = LocationPointColors::Of(IsGame() ? Kind::Game : IsNavigationLabel() ? Kind::Navigation : Kind::Content);
  if (anchorImage) anchorImage->SetColor(colors.anchor);
  if (lineImage) lineImage->SetColor(colors.line);
  if (panelImage) panelImage->SetColor(colors.panel);
  if (labelPanel && point) labelPanel->Init(point->title);
  // Matches visible = false; the first UpdateLabel() that finds the point in sight switches the
  // object on.
  gameObject().SetActive(false);
}

void LocationPointLabel::Release() {
  sourcePoint = nullptr;
  showEasing.reset();
  hideEasing.reset();
}

float LocationPointLabel::Sign() const {
  return sourcePoint && sourcePoint->direction == Direction::Down ? -1.0f : 1.0f;
}

float LocationPointLabel::PanelHeight() const { return labelPanelRt ? labelPanelRt->Height() : 0.0f; }

void LocationPointLabel::Place(float progress) {
  const float length = sourcePoint ? sourcePoint->length : 0.0f;
  if (labelPanelRt) labelPanelRt->SetAnchoredPosition({0, progress * length * Sign()});
  if (lineRt) lineRt->SetSizeDelta({lineRt->SizeDelta().x, (length + PanelHeight() * 0.5f) * progress});
}

void LocationPointLabel::SetAlpha(float alpha) {
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->SetAlpha(alpha);
}

void LocationPointLabel::Show(bool animated) {
  if (!sourcePoint) return;
  showEasing.reset();
  // A fade-out still running must be dropped, or its end in Update() would switch off the label
  // that is being shown.
  hideEasing.reset();
  visible = true;
  gameObject().SetActive(true);
  if (lineRt) {
    // Fixes the line's end at the anchor mark, so that a growing height extends it towards the
    // panel: upwards from the bottom edge, or downwards from the top edge.
    const Engine::Vector2 anchor(0.5f, Sign() > 0 ? 0.0f : 1.0f);
    lineRt->SetAnchorMin(anchor);
    lineRt->SetAnchorMax(anchor);
    lineRt->SetPivot(anchor);
  }
  if (!animated) {
    Place(1);
    SetAlpha(1);
    return;
  }
  Place(0);
  SetAlpha(0);
  showEasing.emplace(0.0f, 1.0f, ShowInterval, EasingType::OutCubic);
}

void LocationPointLabel::Hide(bool animated) {
  if (!sourcePoint) return;
  // Cleared at the start of the fade, not at its end, so that later UpdateLabel() calls don't
  // restart the fade each time.
  visible = false;
  showEasing.reset();
  hideEasing.reset();
  if (!animated) {
    gameObject().SetActive(false);
    return;
  }
  hideEasing.emplace(1.0f, 0.0f, HideInterval, EasingType::OutCubic);
}

void LocationPointLabel::Update() {
  if (showEasing && showEasing->Update()) {
    Place(showEasing->Value());
    SetAlpha(showEasing->Value());
  }
  if (hideEasing) {
    if (hideEasing->Update()) {
      SetAlpha(hideEasing->Value());
    } else {
      // The object stays active while it fades and is switched off once the easing reports that it
      // has ended.
      hideEasing.reset();
      gameObject().SetActive(false);
    }
  }
}

void LocationPointLabel::UpdateLabel(const Engine::Camera& camera, const Engine::RectTransform& container) {
  if (!sourcePoint) return;
  const Engine::Vector3 v = camera.WorldToViewportPoint(sourcePoint->transform().Position());
  // The viewport height serves as the sorting key of LocationPointsManager, which orders
  // overlapping labels by it.
  zIndex = v.y;
  // Viewport coordinates are fractions of the view, so x = 0.25 in a container 800 wide becomes
  // 200.
  if (auto* rect = GetComponent<Engine::RectTransform>())
    rect->SetAnchoredPosition({v.x * container.Width(), v.y * container.Height()});
  if (ShouldBeVisible(v, camera)) {
    if (!visible) Show(true);
  } else if (visible) {
    // A point in front of the camera fades out; one behind it (negative z) vanishes at once,
    // because its projected position no longer means anything on screen.
    Hide(v.z >= 0);
  }
}

bool LocationPointLabel::ShouldBeVisible(const Engine::Vector3& viewportPoint, const Engine::Camera& camera) const {
  if (!sourcePoint) return false;
  // An empty filter caption means the point belongs to no layer and the filter panel can't hide
  // it.
  if (!sourcePoint->filterCaption.empty() && FilterPanel::IsCaptionHidden(sourcePoint->filterCaption)) return false;
  if (viewportPoint.z < 0 || hideRequest) return false;
  const Engine::Vector3 from = camera.transform().Position();
  const Engine::Vector3 to = sourcePoint->transform().Position();
  const Engine::Ray ray(from, to - from);
  // The ray ends at the point, so colliders beyond it don't count as obstacles.
  const auto hits =
      Engine::Physics::RaycastAll(ray, Engine::Distance(from, to), Engine::Layers::GetMask({ColliderLayerName}));
  if (hits.empty()) return true;
  const auto& excluded = sourcePoint->excludeColliders;
  if (excluded.empty()) return false;
  // Each collider hit must be on the point's own exclusion list. If the ray hits A and B and just
  // A is excluded, B still hides the label.
  return std::all_of(hits.begin(), hits.end(), [&](const Engine::RaycastHit& hit) {
    return std::any_of(excluded.begin(), excluded.end(),
                       [&](const Engine::Ref<Engine::Collider>& c) { return c && c.Get() == hit.collider.Get(); });
  });
}

void LocationPointLabel::ClickedHandler() {
  CameraSetup* setup = sourcePoint ? sourcePoint->cameraSetup.Get() : nullptr;
  if (!setup) return;
  // A description-only setup shows its text and leaves the camera where it is.
  if (setup->showDescriptionOnly) {
    MainScreen::ShowInfoText(setup->description, true);
    return;
  }
  if (auto* control = Engine::FindObjectOfType<SceneCameraControl>()) control->AnimateToCameraSetup(setup, false);
}

}  // namespace Game
