/*
 * Picks the touch for one slot of a finger pair and sorts phases into ended and ongoing; the slot
 * id is an in-out argument, so the caller's variable remembers the finger between frames.
 */
#include "stagetools/touch/TouchPairing.h"

namespace StageTools::TouchControls {

const Engine::Touch& PairTouch(const std::vector<Engine::Touch>& touches, int& slotFingerId, int otherFingerId) {
  if (slotFingerId == -1) {
    for (const Engine::Touch& t : touches) {
      if (otherFingerId == -1 || t.fingerId != otherFingerId) {
        slotFingerId = t.fingerId;
        return t;
      }
    }
    // The slot stays at -1 here, so the next call tries again to find a second finger.
    return touches.front();
  }
  for (const Engine::Touch& t : touches)
    if (t.fingerId == slotFingerId) return t;
  return touches.front();
}

bool TouchEnded(const Engine::Touch& touch) {
  return touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
}

bool TouchMovedOrStationary(const Engine::Touch& touch) {
  return touch.phase == Engine::TouchPhase::Moved || touch.phase == Engine::TouchPhase::Stationary;
}

}  // namespace StageTools::TouchControls
