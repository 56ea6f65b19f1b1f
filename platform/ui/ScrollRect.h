#pragma once
// A scroll view: its content rectangle moves inside the viewport (its own rectangle when no
// viewport is set) by dragging with the left button and by the wheel. Movement beyond the
// content's edges is free (Unrestricted), pulled back by a critically damped spring over
// about `elasticity` seconds with rubber-band resistance while dragging (Elastic), or stopped
// at the edges (Clamped). After a drag the content keeps the drag's velocity, decaying by the
// factor decelerationRate per second (Inertia), until it falls below 1 unit per second. The
// normalised position per axis runs 0..1 over the scrollable range (0 = content's left /
// bottom edge at the viewport's); it is 0 or 1 when the content is not larger than the view.
// Content bounds are measured in the viewport's space, and the content's parent is expected to
// have the viewport's scale.
// Movement runs in LateUpdate on unscaled time; derived views extend the virtual handlers.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IRectTransformListener {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  RectTransform* Content() const { return content.Get(); }
  void SetContent(RectTransform* value) { content = value; }
  RectTransform* Viewport() const { return viewport.Get(); }
  void SetViewport(RectTransform* value) { viewport = value; }
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool Vertical() const { return vertical; }
  void SetVertical(bool value) { vertical = value; }
  MovementType GetMovementType() const { return movementType; }
  void SetMovementType(MovementType value) { movementType = value; }
  float Elasticity() const { return elasticity; }
  void SetElasticity(float value) { elasticity = value; }
  bool Inertia() const { return inertia; }
  void SetInertia(bool value) { inertia = value; }
  float DecelerationRate() const { return decelerationRate; }
  void SetDecelerationRate(float value) { decelerationRate = value; }
  float ScrollSensitivity() const { return scrollSensitivity; }
  void SetScrollSensitivity(float value) { scrollSensitivity = value; }
  const Vector2& Velocity() const { return velocity; }
  void SetVelocity(const Vector2& value) { velocity = value; }
  bool Dragging() const { return dragging; }

  Vector2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(const Vector2& value);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  // Ends the inertia and spring movement.
  void StopMovement() { velocity = {0, 0}; }

  // Raised with the normalised position whenever the content or the bounds moved.
  Event<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void OnRectTransformDimensionsChange() override { UpdateBounds(); }
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  static void DeclareFields(FieldList& fields);

 protected:
  struct Bounds2 {
    Vector2 min{0, 0}, max{0, 0};
    Vector2 Size() const { return max - min; }
    bool operator==(const Bounds2&) const = default;
  };
  RectTransform* ViewRect() const;
  virtual void SetNormalizedPosition(float value, int axis);
  void SetContentAnchoredPosition(Vector2 position);
  void UpdateBounds();
  // How far the content must move (after moving by delta) to be back within its limits.
  Vector2 CalculateOffset(const Vector2& delta) const;

 private:
  float NormalizedPositionOf(int axis);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;

  Vector2 velocity{0, 0};
  bool dragging = false;
  bool scrolling = false;
  Vector2 pointerStartLocalCursor{0, 0};
  Vector2 contentStartPosition{0, 0};
  Bounds2 viewBounds, contentBounds;
  Bounds2 prevViewBounds, prevContentBounds;
  Vector2 prevPosition{0, 0};
};

}  // namespace Engine
