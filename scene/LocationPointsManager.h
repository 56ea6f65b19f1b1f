#pragma once
// Makes a label for every active location point of the scene one second after the scene
// starts, places them over their points each time a camera control moves the camera, and
// hides or shows them as a group around camera flights. Lives on the object of the labels'
// screen-space canvas; without the application shell it brings its own UI event system.
// Content: {"type": "LocationPointsManager", "standaloneEventSystemTemplate": {"template": "Templates/Scene/EventSystem"}}
// with the canvas and the label template (a LocationPointLabel) among its children.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Game {

class LocationPointLabel;

class LocationPointsManager : public Engine::Component {
 public:
  static constexpr float InitDelay = 1.0f;
  static constexpr float PhoneLabelScale = 0.75f;

  void Init();
  void Release();
  void UpdateLabels() { UpdateLocationPointLabels(); }
  void UpdateLocationPointLabels();
  void HideLabels();
  void ShowLabels();
  const std::vector<Engine::Ref<LocationPointLabel>>& Labels() const { return locationPointLabels; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::GameObject> standaloneEventSystemTemplate;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<LocationPointLabel> locationPointLabelTemplate;

 private:
  void ResolveCanvasAndTemplate();

  Engine::Ref<Engine::RectTransform> canvasRectTransform;
  std::vector<Engine::Ref<LocationPointLabel>> locationPointLabels;
};

}  // namespace Game
