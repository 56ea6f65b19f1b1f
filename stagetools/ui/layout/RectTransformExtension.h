#pragma once
// Edge, size and position accessors over one UI rectangle.
//   Left   = offset min x        (set: offset min x)
//   Right  = -offset max x       (set: offset max x = -value)
//   Top    = -offset max y       (set: offset max y = -value)
//   Bottom = offset min y        (set: offset min y)
//   Width, Height = actual size  (set: that component of size delta)
//   X, Y   = anchored position   (set: that component)
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI {

class RectTransformExtension {
 public:
  explicit RectTransformExtension(Engine::RectTransform* rect) : rect(rect) {}
  virtual ~RectTransformExtension() = default;

  virtual Engine::RectTransform* RectTransform() const { return rect.Get(); }
  virtual float Left() const;
  virtual void SetLeft(float value);
  virtual float Right() const;
  virtual void SetRight(float value);
  virtual float Top() const;
  virtual void SetTop(float value);
  virtual float Bottom() const;
  virtual void SetBottom(float value);
  virtual float Width() const;
  virtual void SetWidth(float value);
  virtual float Height() const;
  virtual void SetHeight(float value);
  virtual float X() const;
  virtual void SetX(float value);
  virtual float Y() const;
  virtual void SetY(float value);

 private:
  Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace StageTools::UI
