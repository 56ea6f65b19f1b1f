#pragma once
// Glues its rectangle to an edge or the middle of a target rectangle that shares its parent,
// per axis: the snap sets that axis's anchors, pivot and anchored position (driven), leaving
// the other axis alone. With the target's anchored position p, pivot v and size delta s on the
// axis, the target's edges are top/right = p + (1 - v) s, bottom/left = p - v s, middle =
// p + (0.5 - v) s; shift is deltaShift.
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI {

enum class VerticalSnap { None = 0, Center = 1, TopIn = 2, TopOut = 3, BottomIn = 4, BottomOut = 5 };
enum class HorizontalSnap { None = 0, Center = 1, LeftIn = 2, LeftOut = 3, RightIn = 4, RightOut = 5 };

class RectTransformSnap : public Engine::Component, public Engine::IRectTransformListener {
 public:
  Engine::RectTransform* Target() const { return m_target.Get(); }
  void SetTarget(Engine::RectTransform* value);
  StageTools::UI::VerticalSnap VerticalSnap() const { return m_verticalSnap; }
  void SetVerticalSnap(StageTools::UI::VerticalSnap value);
  StageTools::UI::HorizontalSnap HorizontalSnap() const { return m_horizontalSnap; }
  void SetHorizontalSnap(StageTools::UI::HorizontalSnap value);
  const Engine::Vector2& DeltaShift() const { return m_deltaShift; }
  void SetDeltaShift(const Engine::Vector2& value);

  void Snap() { Refresh(); }
  void SetDirty() { Refresh(); }
  // Forgets the driven properties, then snaps the vertical and the horizontal axis.
  void UpdateRect();

  void OnEnable() override { Refresh(); }
  void OnRectTransformDimensionsChange() override { Refresh(); }
  // While the target reports a change of its transform (the report is left set).
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  void Refresh() {
    if (IsLive() && IsActiveAndEnabled()) UpdateRect();
  }
  Engine::RectTransform* Rect();
  // anchor: where on the target's anchors; pivot; edge: the target's edge (0 low, 0.5 middle,
  // 1 high); direction of the shift.
  void SnapAxis(int axis, float anchor, float pivot, float edge, float shiftSign);

  Engine::Ref<Engine::RectTransform> m_target;
  StageTools::UI::VerticalSnap m_verticalSnap = StageTools::UI::VerticalSnap::None;
  StageTools::UI::HorizontalSnap m_horizontalSnap = StageTools::UI::HorizontalSnap::None;
  Engine::Vector2 m_deltaShift{0, 0};
  Engine::Ref<Engine::RectTransform> m_Rect;
  Engine::DrivenRectTransformTracker m_Tracker;
};

}  // namespace StageTools::UI
