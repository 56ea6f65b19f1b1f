/*
 * Gives the inherited move control its gesture tracker and target object, and resets its
 * activation flag before each activation.
 */
#include "games/puzzle/camera/MoveCameraControl.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "stagetools/touch/TwoFingerGesture.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::MoveCameraControl, "PuzzleMoveCameraControl")

void MoveCameraControl::Awake() {
  twoFingerGesture = GetComponent<StageTools::TouchControls::TwoFingerGesture>();
  // A tracker already on the object is reused, so a second one is not added.
  if (!twoFingerGesture) twoFingerGesture = gameObject().AddComponent<StageTools::TouchControls::TwoFingerGesture>();
  target = &Engine::GameObject::Create("MoveCameraTarget")->transform();
}

void MoveCameraControl::ActiveFromCurrentPosition() {
  // Cleared before the base activation, which would otherwise see the flag of an earlier one.
  initialyActivated = false;
  Game::MoveCameraControl::ActiveFromCurrentPosition();
}

}  // namespace Game::Puzzle
