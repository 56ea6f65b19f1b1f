#pragma once
// A page of a Swipe: told its own index, the index of the visible page, its size and the
// start of a swipe. The notifications do nothing in the base. Changing Index or VisibleIndex
// calls IndexChanged or VisibleIndexChanged with the new value, then IndexPositionChanged.
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI {

class SwipeFrame : public Engine::Component {
 public:
  virtual Engine::RectTransform* RectTransform();
  virtual void Resized(float width, float height) {}
  virtual void BeginSwipe(int index) {}
  virtual void Release() {}
  virtual void IndexChanged(int index) {}
  virtual void VisibleIndexChanged(int visibleIndex) {}
  virtual void IndexPositionChanged() {}
  virtual int Index() const { return index; }
  virtual void SetIndex(int value);
  virtual int VisibleIndex() const { return visibleIndex; }
  virtual void SetVisibleIndex(int value);

 private:
  Engine::Ref<Engine::RectTransform> rectTransform;
  int index = -1;
  int visibleIndex = -1;
};

// A page of one colour.
class ColorFrame : public SwipeFrame {
 public:
  // Gives the frame's scene object an image of the colour.
  void Init(const Engine::Color& color);
};

}  // namespace StageTools::UI
