#pragma once
// The screen label of a location point: an anchor mark at the point's screen position, a
// vertical line and a panel with the title above or below it. It fades in and out, hides when
// the point is behind the camera, behind a model collider (layer "Collider Model") or on a
// filtered-out layer, and its colour says what a tap does. A tap flies the camera to the
// point's camera setup, or only shows its description.
// Content (the label template below the LocationPointsManager's canvas):
//   {"type": "LocationPointLabel", "labelPanelRt": "./Label/Panel", "lineRt": "./Label/Line",
//    "labelPanel": "./Label/Panel", "anchorImage": "./Label/Anchor", "lineImage": "./Label/Line",
//    "panelImage": "./Label/Panel"}, a CanvasGroup on the same object and a Button whose
//   click sends "ClickedHandler" to it;
//   {"type": "LocationPointLabelPanel", "text": "./Label/Panel/Text"} on the panel.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"
#include "stagetools/easing/Tweens.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class LocationPoint;

class LocationPointLabelPanel : public Engine::Component {
 public:
  static constexpr float Padding = 20;

  // Shows the title; the panel becomes as wide as the text plus the padding.
  void Init(const std::string& title);
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Text> text;
};

class LocationPointLabel : public Engine::Component {
 public:
  static constexpr float ShowInterval = 0.5f;
  static constexpr float HideInterval = 0.3f;
  static constexpr const char* ColliderLayerName = "Collider Model";

  LocationPointLabel();
  void Init(LocationPoint* point);
  void Release();
  void Show(bool animated);
  void Hide(bool animated);
  // Places the label over its point seen by the camera inside the container, showing or
  // hiding it as the point becomes visible or not.
  void UpdateLabel(const Engine::Camera& camera, const Engine::RectTransform& container);
  bool ShouldBeVisible(const Engine::Vector3& viewportPoint, const Engine::Camera& camera) const;
  void ClickedHandler();

  bool IsGame() const;
  bool IsNavigationLabel() const;
  float ZIndex() const { return zIndex; }
  bool HideRequest() const { return hideRequest; }
  void SetHideRequest(bool value) { hideRequest = value; }
  bool Visible() const { return visible; }
  LocationPoint* SourcePoint() const { return sourcePoint.Get(); }

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::RectTransform> labelPanelRt;
  Engine::Ref<Engine::RectTransform> lineRt;
  Engine::Ref<LocationPointLabelPanel> labelPanel;
  Engine::Ref<Engine::Image> anchorImage;
  Engine::Ref<Engine::Image> lineImage;
  Engine::Ref<Engine::Image> panelImage;

 private:
  float Sign() const;
  float PanelHeight() const;
  void Place(float progress);
  void SetAlpha(float alpha);

  Engine::Ref<LocationPoint> sourcePoint;
  bool visible = false;
  float zIndex = 0;
  std::optional<StageTools::Easing::FloatEasing> showEasing;
  std::optional<StageTools::Easing::FloatEasing> hideEasing;
  bool hideRequest = false;
};

}  // namespace Game
