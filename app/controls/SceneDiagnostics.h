#pragma once
// Scene helpers and diagnostics: the mirror's reflection probe, the camera angle readout,
// and the hidden debug button (six quick clicks) with its panel and frame counter.
#include <memory>

#include "platform/engine/Component.h"

namespace Engine {
class Material;
class Text;
class Transform;
}  // namespace Engine

namespace Game {

// After all per-frame updates: the reflection probe is placed at the camera's mirror image
// in the plane of the mirror (normal = the mirror's forward direction).
class MirrorReflectionController : public Engine::Component {
 public:
  void LateUpdate() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Transform> reflectionProbeTransform;
  Engine::Ref<Engine::Transform> cameraTransform;
  Engine::Ref<Engine::Transform> mirrorTransform;
};

// Shows the main camera's yaw and pitch: "H: <yaw>\nV: <pitch>", whole degrees.
class CameraInfoUtils : public Engine::Component {
 public:
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Text> text;
};

class DebugPanel;

// Six clicks, each within 0.5 s of real time after the previous one, show the frame counter
// and the debug panel (message "ClickHandler"); never on a kiosk.
class DebugButton : public Engine::Component {
 public:
  static constexpr float ClickInterval = 0.5f;
  static constexpr int ClicksToOpen = 5;  // counted after the first click of a series

  DebugButton();
  void ClickHandler();
  void Awake() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<DebugPanel> debugPanel;
  Engine::Ref<Engine::Text> fpsText;

 private:
  int clickCount = 0;
  float lastClickTime = -1e9f;
  int fps = 0;
  float time = 0;
};

// One diagnostic on the live scene per button (message "DebugButtonClickHandler" with the
// number as text), after which the panel hides: 1 releases unused resources (this engine
// bakes no light maps), 2 destroys every light, 3 gives every mesh renderer defaultMaterial,
// 4 switches shadows off on every mesh renderer, 5 removes terrains (this engine has none).
class DebugPanel : public Engine::Component {
 public:
  DebugPanel();
  void DebugButtonClickHandler(int button);
  // The close button (message "CloseButtonClickHandler").
  void CloseButtonClickHandler();
  void Awake() override;
  static void DeclareFields(Engine::FieldList& fields);

  std::shared_ptr<Engine::Material> defaultMaterial;
};

}  // namespace Game
