#pragma once
// How the two-finger trackers pick the touches of their pair from the frame's touch list.
#include <vector>

#include "platform/engine/Input.h"

namespace StageTools::TouchControls {

// The touch of one slot of the pair (touches must not be empty). An unassigned slot (-1)
// takes the first touch of another finger than the other slot's and keeps its finger; when
// every touch is the other slot's, the first one is returned without assigning. An assigned
// slot returns its finger's touch, or the first touch when that finger is gone.
const Engine::Touch& PairTouch(const std::vector<Engine::Touch>& touches, int& slotFingerId, int otherFingerId);

bool TouchEnded(const Engine::Touch& touch);
bool TouchMovedOrStationary(const Engine::Touch& touch);

}  // namespace StageTools::TouchControls
