/*
 * Remembers where a press began and judges later pointer positions against it. RecordMouseDown
 * must run first, since IsStillClick measures from whatever point was stored last.
 */
#include "games/grid/MouseController.h"

#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/EventSystem.h"
#include "stagetools/screens/ScreenUtils.h"

namespace Game::Zivur {

void MouseController::RecordMouseDown() {
  mouseDownPosition = InputPosition();
  MouseDownOnGui = IsPointerOverUIObject();
}

bool MouseController::IsStillClick() const {
  // The cast drops the fraction, so a travel of 7.9 pixels is measured as 7.
  const int pixels = static_cast<int>(Engine::Distance(InputPosition(), mouseDownPosition));
  return StageTools::Screens::ScreenUtils::PixelsToInches(pixels) < clickInchesTolerance;
}

Engine::Vector3 MouseController::InputPosition() {
  // With no finger down there is no touch 0 to read, so a mobile build falls back to the mouse
  // position.
  if (!Engine::Application::IsMobilePlatform() || Engine::Input::TouchCount() == 0)
    return Engine::Vector3(Engine::Input::MousePosition(), 0.0f);
  return Engine::Vector3(Engine::Input::GetTouch(0).position, 0.0f);
}

bool MouseController::IsPointerOverUIObject() {
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  return events && !events->RaycastAll(Engine::Input::MousePosition()).empty();
}

}  // namespace Game::Zivur
