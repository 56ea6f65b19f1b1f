/*
 * Recognizes taps, multi-taps and holds from a single pending touch. Touch down arms it, and then
 * whichever comes first settles it: moving too far, a release, a cancel, or Update reaching the
 * hold time. Clearing touchDown is what disarms it, so one touch cannot yield both a hold and a
 * tap. Between touches, Update times out an unfinished multi-tap.
 */
#include "stagetools/touch/Tappable.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/math/VectorMath.h"

namespace StageTools::TouchControls {

PROUD_REGISTER_COMPONENT(StageTools::TouchControls::Tappable, "Tappable")

Tappable::Tappable() {
  OnMessage("OnTouchDown", [this](const std::any& a) { OnTouchDown(std::any_cast<const Touch&>(a)); });
  OnMessage("OnTouchMoved", [this](const std::any& a) { OnTouchMoved(std::any_cast<const Touch&>(a)); });
  OnMessage("OnTouchUp", [this](const std::any& a) { OnTouchUp(std::any_cast<const Touch&>(a)); });
  OnMessage("OnTouchCanceled", [this](const std::any&) { CancelTouch(); });
}

void Tappable::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("tapRadius", &Tappable::tapRadius);
  f.Add("tap", &Tappable::tap);
  f.Add("multiTap", &Tappable::multiTap);
  f.Add("multiTapCount", &Tappable::multiTapCount);
  f.Add("multiTapInterval", &Tappable::multiTapInterval);
  f.Add("tapAndHold", &Tappable::tapAndHold);
  f.Add("tapAndHoldTime", &Tappable::tapAndHoldTime);
  f.Add("propagationType", &Tappable::propagationType);
}

void Tappable::OnTouchDown(const Touch& touch) {
  // A second finger landing during a pending touch does not restart it.
  if (touchDown) return;
  lastTouch = touch;
  touchDown = true;
  touchMoveDelta = {0, 0};
  tapAndHoldTimeCounter = 0;
}

void Tappable::OnTouchMoved(const Touch& touch) {
  if (!touchDown) return;
  lastTouch = touch;
  // Sums signed steps, so this is net displacement and not path length: 6 right then 6 left
  // returns to zero.
  touchMoveDelta += touch.deltaPosition;
  if (Engine::Magnitude(touchMoveDelta) < tapRadius) return;
  touchDown = false;
  // A drag also breaks a multi-tap sequence, so taps on either side of it do not add up.
  ResetMultiTap();
}

void Tappable::OnTouchUp(const Touch& touch) {
  if (!touchDown) return;
  touchDown = false;
  // Each release sends its own OnTap, including the one that completes a multi-tap.
  if (tap) Send("OnTap", touch);
  if (!multiTap) return;
  ++multiTapCounter;
  // The interval restarts at every tap, so it limits the gap between taps and not the whole
  // sequence.
  multiTapTimeCounter = 0;
  // With a count of 2, the first tap stops here at 1 and the second passes, resetting the counter
  // for a new sequence.
  if (multiTapCounter != multiTapCount) return;
  multiTapCounter = 0;
  Send("OnMultiTap", touch);
}

void Tappable::CancelTouch() {
  touchDown = false;
  ResetMultiTap();
}

void Tappable::ResetMultiTap() {
  multiTapCounter = 0;
  multiTapTimeCounter = 0;
}

void Tappable::Update() {
  const float dt = Engine::Time::DeltaTime();
  if (touchDown) {
    tapAndHoldTimeCounter += dt;
    if (tapAndHold && tapAndHoldTimeCounter >= tapAndHoldTime) {
      // Disarmed before sending, so the hold fires once and the later release is ignored.
      touchDown = false;
      // Update receives no touch of its own, so the last one seen is sent.
      Send("OnTapAndHold", lastTouch);
    }
  } else if (multiTapCounter > 0) {
    // Advances only while no touch is pending, so time spent pressing does not use up the
    // interval.
    multiTapTimeCounter += dt;
    if (multiTapTimeCounter >= multiTapInterval) ResetMultiTap();
  }
}

void Tappable::Send(const char* message, const Touch& touch) {
  Engine::Log::Info(message);
  Propagate(gameObject(), propagationType, message, touch);
}

}  // namespace StageTools::TouchControls
