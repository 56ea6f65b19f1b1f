#pragma once
// A scroll view that comes to rest on whole pages, a page being one viewport width (height).
// With viewport width V and content width C on an axis:
//   max index             = max(0, floor((C - V) / V))
//   index -> position     = 0 when V >= C, else V i / (C - V)
//   position -> index     = 0 when V = 0, else (C - V) p / V rounded, halves to even
// A drag's end snaps to ceil or floor of (C - V) p / V by the sign of the pointer's last
// movement (the current page when it did not move), a snap movement closes 10 x frame time of
// the distance each frame and ends within 0.001, and the index events report the page it
// came to rest on. Vertically pages count from the bottom (position 0).
#include "platform/engine/Event.h"
#include "platform/ui/ScrollRect.h"

namespace StageTools::UI {

class SnapScrollRect : public Engine::ScrollRect {
 public:
  bool HorizontalSnap() const { return m_HorizontalSnap; }
  void SetHorizontalSnap(bool value) { m_HorizontalSnap = value; }
  bool VerticalSnap() const { return m_VerticalSnap; }
  void SetVerticalSnap(bool value) { m_VerticalSnap = value; }
  Engine::Event<int>& OnHorizontalIndexChanged() { return m_OnHorizontalIndexChanged; }
  Engine::Event<int>& OnVerticalIndexChanged() { return m_OnVerticalIndexChanged; }
  Engine::Event<int>& OnBeginHorizontalDrag() { return m_OnBeginHorizontalDrag; }
  Engine::Event<int>& OnBeginVerticalDrag() { return m_OnBeginVerticalDrag; }

  int HorizontalIndex();
  // Stops the snap movement and the horizontal velocity, jumps to the (clamped) page and
  // raises the index event.
  void SetHorizontalIndex(int value);
  int VerticalIndex();
  void SetVerticalIndex(int value);
  int MaxHorizontalIndex() const { return MaxIndex(0); }
  int MaxVerticalIndex() const { return MaxIndex(1); }
  void SnapToHorizontalIndex(int index) { SnapTo(0, index); }
  void SnapToVerticalIndex(int index) { SnapTo(1, index); }
  float HorizontalIndexToNormalizedPosition(int index) const { return IndexToNormalizedPosition(0, index); }
  float VerticalIndexToNormalizedPosition(int index) const { return IndexToNormalizedPosition(1, index); }
  int HorizontalNormalizedPositionToIndex(float normalizedPosition) const { return NormalizedPositionToIndex(0, normalizedPosition); }
  int VerticalNormalizedPositionToIndex(float normalizedPosition) const { return NormalizedPositionToIndex(1, normalizedPosition); }
  bool SnapMoving(int axis) const { return snap[axis].moving; }
  float SnapTargetNormalizedPosition(int axis) const { return snap[axis].target; }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnRectTransformDimensionsChange() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  struct AxisSnap {
    bool moving = false;   // horizontalSnapMoving / verticalSnapMoving
    float target = 0;      // horizontal/verticalSnapTargetNormalizedPosition
  };
  // Viewport (V) and content (C) sizes along the axis.
  float ViewSize(int axis) const;
  float ContentSize(int axis) const;
  int MaxIndex(int axis) const;
  float IndexToNormalizedPosition(int axis, int index) const;
  int NormalizedPositionToIndex(int axis, float position) const;
  float Position(int axis) { return axis == 0 ? HorizontalNormalizedPosition() : VerticalNormalizedPosition(); }
  int Index(int axis) { return NormalizedPositionToIndex(axis, Position(axis)); }
  void SetIndex(int axis, int value);
  void SnapTo(int axis, int index);
  bool Snaps(int axis) const { return axis == 0 ? m_HorizontalSnap : m_VerticalSnap; }
  Engine::Event<int>& IndexChanged(int axis) { return axis == 0 ? m_OnHorizontalIndexChanged : m_OnVerticalIndexChanged; }

  bool m_HorizontalSnap = true;
  bool m_VerticalSnap = true;
  Engine::Event<int> m_OnHorizontalIndexChanged;
  Engine::Event<int> m_OnVerticalIndexChanged;
  Engine::Event<int> m_OnBeginHorizontalDrag;
  Engine::Event<int> m_OnBeginVerticalDrag;
  AxisSnap snap[2];
};

}  // namespace StageTools::UI
