#pragma once
// Tells a still press from a drag: the pointer position at the last press on a board object,
// and whether that press began over screen UI (then the board ignores it).
#include "platform/math/Types.h"

namespace Game::Zivur {

class MouseController {
 public:
  explicit MouseController(float clickInchesTolerance) : clickInchesTolerance(clickInchesTolerance) {}

  float clickInchesTolerance;  // largest travel of a still click, in inches
  Engine::Vector3 mouseDownPosition{0.0f};
  bool MouseDownOnGui = false;

  void RecordMouseDown();
  // The travel since the press, truncated to whole pixels, is below the tolerance.
  bool IsStillClick() const;
  // The mouse on desktop builds, the first touch elsewhere.
  static Engine::Vector3 InputPosition();
  static bool IsPointerOverUIObject();
};

}  // namespace Game::Zivur
