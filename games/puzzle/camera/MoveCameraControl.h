#pragma once
// The puzzle's ground camera: the scene's move control with a target of its own (a new empty
// object at the origin), no limits, and the ground point found again at every activation.
#include "scene/MoveCameraControl.h"

namespace Game::Puzzle {

class MoveCameraControl : public Game::MoveCameraControl {
 public:
  void ActiveFromCurrentPosition();
  void Awake() override;
};

}  // namespace Game::Puzzle
