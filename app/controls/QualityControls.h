#pragma once
// Rendering-quality controls of scenes and screens: the shadow distance of a scene, the
// anti-aliasing switch with its label and the high/low quality toggle of desktops.
#include "platform/engine/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

// Once before the first frame: shadows are drawn up to shadowDistance.
class ShadowSwitch : public Engine::Component {
 public:
  void Start() override;
  static void DeclareFields(Engine::FieldList& fields);

  float shadowDistance = 70;
};

// Switches multisample anti-aliasing between 2 samples and off (message "Switch"); the text
// shows "off" or the sample count with "x".
class AASwitch : public Engine::Component {
 public:
  AASwitch();
  void Switch();
  void Start() override { UpdateText(); }
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Text> text;

 private:
  void UpdateText();
};

// Toggles the application between high and low quality (message "ClickHandler"); the text
// and icon are opaque while on and faint while off. Only on desktops.
class QualitySwitchButton : public Engine::Component {
 public:
  static constexpr float OffAlpha = 0.2f;

  QualitySwitchButton();
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void ClickHandler();

  void Awake() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::Image> icon;

 private:
  bool isOn = true;
};

}  // namespace Game
