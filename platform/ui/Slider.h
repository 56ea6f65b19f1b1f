#pragma once
// A value between minValue and maxValue (0 and 1 by default), clamped on every write;
// onValueChanged is raised when it changes. The fill rectangle's anchors and the handle's
// anchors show it; pressing or dragging sets it from the pointer's place along the fill's
// parent (or the handle's parent, or the slider itself).
#include <vector>

#include "platform/engine/Event.h"
#include "platform/ui/MessageBinding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float Value() const { return value; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float v);
  float MinValue() const { return minValue; }
  void SetMinValue(float v);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float v);
  bool WholeNumbers() const { return wholeNumbers; }
  void SetWholeNumbers(bool v);
  Direction GetDirection() const { return direction; }
  void SetDirection(Direction v);
  RectTransform* FillRect() const { return fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);

  Event<float> onValueChanged;
  std::vector<MessageBinding> onValueChangedMessages;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnEnable() override;
  static void DeclareFields(FieldList& fields);

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
};

}  // namespace Engine
