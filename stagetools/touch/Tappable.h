#pragma once
// Turns the touch messages of the Touchable on the same object into "OnTap", "OnMultiTap"
// (the multiTapCount-th tap in a row) and "OnTapAndHold", each with the Touch. A press stops
// counting as a tap once the finger has moved tapRadius screen pixels from where it went down.
// Content: {"type": "Tappable", "tapRadius": 5, "multiTap": true, "multiTapCount": 2}
#include "platform/engine/Component.h"
#include "stagetools/touch/TouchMessages.h"

namespace StageTools::TouchControls {

class Tappable : public Engine::Component {
 public:
  Tappable();
  void CancelTouch();
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  float tapRadius = 5;
  bool tap = true;
  bool multiTap = false;
  int multiTapCount = 2;
  float multiTapInterval = 0.2f;
  bool tapAndHold = false;
  float tapAndHoldTime = 1;
  PropagationType propagationType = PropagationType::SendMessage;

  bool touchDown = false;
  Engine::Vector2 touchMoveDelta{0, 0};
  float tapAndHoldTimeCounter = 0;
  int multiTapCounter = 0;
  float multiTapTimeCounter = 0;
  Touch lastTouch;

 private:
  void OnTouchDown(const Touch& touch);
  void OnTouchMoved(const Touch& touch);
  void OnTouchUp(const Touch& touch);
  void ResetMultiTap();
  void Send(const char* message, const Touch& touch);
};

}  // namespace StageTools::TouchControls
