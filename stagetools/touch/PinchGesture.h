#pragma once
// Pan and pinch of one or two fingers in screen pixels, recomputed every frame. When one of
// two fingers lifts, the remaining finger's position becomes the centre, so the next
// one-finger pan starts from it without a jump.
#include "platform/engine/Component.h"
#include "platform/math/Types.h"

namespace StageTools::TouchControls {

class PinchGesture : public Engine::Component {
 public:
  Engine::Vector2 PinchCenter() const { return pinchCenter; }
  Engine::Vector2 DeltaPinchCenter() const { return deltaPinchCenter; }
  float PinchSize() const { return pinchSize; }
  float DeltaPinchSize() const { return deltaPinchSize; }
  float DeltaPinchSizeSincePinchStart() const { return deltaPinchSizeSincePinchStart; }

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Vector2 pinchCenter{0, 0};
  Engine::Vector2 deltaPinchCenter{0, 0};
  float pinchSize = 0;
  float deltaPinchSize = 0;
  float deltaPinchSizeSincePinchStart = 0;
  int touch1FingerId = -1;
  int touch2FingerId = -1;
  float lastPinchSize = 0;
  Engine::Vector2 lastPinchCenter{0, 0};

 private:
  void ClearSizes();
};

}  // namespace StageTools::TouchControls
