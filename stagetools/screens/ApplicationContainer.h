#pragma once
// The UI root that lifts the whole UI when the on-screen keyboard would cover the selected
// text input, and converts between pixels and a physical unit.
#include "platform/engine/Component.h"

namespace Engine {
class EventSystem;
class RectTransform;
}  // namespace Engine

namespace StageTools::Screens {

// Marks a text input that ApplicationContainer keeps above the keyboard.
class TouchScreenKeyboardInput : public Engine::Component {};

class ApplicationContainer : public Engine::Component {
 public:
  enum class UnitType { Pixels = 0, Centimeters = 1, Millimeters = 2, Inches = 3, Points = 4, Picas = 5 };

  // The primary mouse button is held or a touch is down.
  static bool InputActive();
  static bool TouchScreenKeyboardVisible();
  float ConvertUsedUnitsToPixels(float units) const;
  float ConvertPixelsToUsedUnits(int pixels) const;
  float TargetY() const { return targetY; }
  void SetUnitType(UnitType value) { unitType = value; }

  void Awake() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  void RecomputeTarget(Engine::RectTransform& input);

  UnitType unitType = UnitType::Pixels;
  float keyboardScreenCoverage = 0.6f;
  Engine::Ref<Engine::EventSystem> inputDispatcher;
  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Ref<Engine::RectTransform> currentInputRectTransform;
  Engine::Ref<Engine::RectTransform> validInputRectTransform;
  float targetY = 0;
};

}  // namespace StageTools::Screens
