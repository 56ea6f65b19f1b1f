/*
 * Each Update looks for a selected object that carries the marker component, derives a target
 * height from its position and eases the container's anchored y toward it. The target is measured
 * once for an input while the keyboard is visible and goes back to zero when the keyboard is
 * hidden. Screen measurements are in pixels while the anchored position is in unitType, so the two
 * conversions, which go through inches, sit between them.
 */
#include "stagetools/screens/ApplicationContainer.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/math/MathUtils.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "stagetools/screens/ScreenUtils.h"

namespace StageTools::Screens {

PROUD_REGISTER_COMPONENT(StageTools::Screens::TouchScreenKeyboardInput, "TouchScreenKeyboardInput")
PROUD_REGISTER_COMPONENT(StageTools::Screens::ApplicationContainer, "ApplicationContainer")

void ApplicationContainer::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("unitType", &ApplicationContainer::unitType);
  f.Add("keyboardScreenCoverage", &ApplicationContainer::keyboardScreenCoverage);
}

bool ApplicationContainer::InputActive() { return Engine::Input::GetMouseButton(0) || Engine::Input::TouchCount() > 0; }

bool ApplicationContainer::TouchScreenKeyboardVisible() { return Engine::Input::KeyboardVisible(); }

float ApplicationContainer::ConvertUsedUnitsToPixels(float units) const {
  float toInches = 0;
  switch (unitType) {
    case UnitType::Centimeters: toInches = ScreenUtils::CentimetersToInches; break;
    case UnitType::Millimeters: toInches = ScreenUtils::MillimetersToInches; break;
    case UnitType::Inches: toInches = 1; break;
    case UnitType::Points: toInches = ScreenUtils::PointsToInches; break;
    case UnitType::Picas: toInches = ScreenUtils::PicasToInches; break;
    // Pixels need no factor and skip the detour through inches.
    default: return units;
  }
  return static_cast<float>(ScreenUtils::InchesToPixels(units * toInches));
}

float ApplicationContainer::ConvertPixelsToUsedUnits(int pixels) const {
  float fromInches = 0;
  switch (unitType) {
    case UnitType::Centimeters: fromInches = ScreenUtils::InchesToCentimeters; break;
    case UnitType::Millimeters: fromInches = ScreenUtils::InchesToMillimeters; break;
    case UnitType::Inches: fromInches = 1; break;
    case UnitType::Points: fromInches = ScreenUtils::InchesToPoints; break;
    case UnitType::Picas: fromInches = ScreenUtils::InchesToPicas; break;
    default: return static_cast<float>(pixels);
  }
  return ScreenUtils::PixelsToInches(pixels) * fromInches;
}

void ApplicationContainer::Awake() {
  // Stays null when the object has a plain transform, and Update then does nothing.
  rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
  inputDispatcher = Engine::EventSystem::Current();
}

void ApplicationContainer::RecomputeTarget(Engine::RectTransform& input) {
  Engine::Vector3 corners[4];
  input.GetWorldCorners(corners);
  // Takes the current lift out of the measured lower edge, so that a container already raised is
  // not counted twice: an edge at 500 px under a lift of 200 px rests at 300 px.
  const float restingBottom = corners[0].y - ConvertUsedUnitsToPixels(rectTransform->AnchoredPosition().y);
  // The keyboard's height is assumed from the coverage, not measured. With 0.6 on a 1000 px screen
  // its top is at 600, so a resting edge at 300 needs a lift of 300, while one at 700 gives -100
  // and needs none.
  const float overlap = keyboardScreenCoverage * static_cast<float>(ScreenUtils::HeightPixels()) - restingBottom;
  targetY = ConvertPixelsToUsedUnits(overlap > 0 ? static_cast<int>(overlap) : 0);
}

void ApplicationContainer::Update() {
  if (!rectTransform) return;
  if (!inputDispatcher) inputDispatcher = Engine::EventSystem::Current();
  Engine::GameObject* selected = inputDispatcher ? inputDispatcher->CurrentSelectedGameObject() : nullptr;
  currentInputRectTransform = selected && selected->GetComponent<TouchScreenKeyboardInput>()
                                  ? dynamic_cast<Engine::RectTransform*>(&selected->transform())
                                  : nullptr;
  // The target stays as it is while a button or touch is held; only the easing below continues.
  if (!InputActive()) {
    if (TouchScreenKeyboardVisible()) {
      // An input already measured is not measured again, and losing the selection while the
      // keyboard stays up keeps the last target.
      if (currentInputRectTransform && currentInputRectTransform != validInputRectTransform) {
        validInputRectTransform = currentInputRectTransform;
        RecomputeTarget(*validInputRectTransform);
      }
    } else {
      targetY = 0;
      // Forgetting the input lets the same one be measured afresh when the keyboard next opens.
      validInputRectTransform = nullptr;
    }
  }
  Engine::Vector2 position = rectTransform->AnchoredPosition();
  if (position.y != targetY) {
    // Covers a share of the remaining distance: at 0.02 s per frame the share is 0.2, so from 0
    // toward 100 it reaches 20, then 36. Such steps only approach the target, hence the snap below
    // 0.01.
    position.y = Engine::Lerp(position.y, targetY, Engine::Time::DeltaTime() * 10.0f);
    if (std::fabs(position.y - targetY) < 0.01f) position.y = targetY;
    rectTransform->SetAnchoredPosition(position);
  }
}

}  // namespace StageTools::Screens
