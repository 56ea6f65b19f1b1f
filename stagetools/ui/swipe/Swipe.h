#pragma once
// A pager: builds a content rectangle and a SnapScrollRect on its own object (on first use)
// and lays frames out one page each, W x H = its own size: horizontally frame i at (W i, 0)
// in content max(n W, W) wide, vertically frame i at (0, -H i) in content max(n H, H) high.
// The snap view counts vertical pages from the bottom, frames from the top, so the frame index
// of page i is n - 1 - i vertically. Frames hear the visible page and the start of swipes. A
// DragForwarding hands drags across the swiping axis to an outer scroll view.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "stagetools/ui/dragdrop/DragForwarding.h"
#include "stagetools/ui/swipe/SnapScrollRect.h"
#include "stagetools/ui/swipe/SwipeFrame.h"

namespace StageTools::UI {

enum class SwipeDirection { Horizontal = 0, Vertical = 1 };

class Swipe : public Engine::Component, public Engine::IRectTransformListener {
 public:
  StageTools::UI::SwipeDirection SwipeDirection() const { return m_swipeDirection; }
  void SetSwipeDirection(StageTools::UI::SwipeDirection value);
  float FrameWidth();
  float FrameHeight();
  int VisibleIndex();
  void SetVisibleIndex(int value);

  // Creates a frame of the type as the last page.
  template <class T>
  T* AddFrame() {
    Validate();
    T* frame = NewFrameObject()->template AddComponent<T>();
    Append(*frame);
    return frame;
  }
  void RemoveFrame(SwipeFrame* frame);
  void RemoveFrameAt(int index);
  void RemoveAllFrames();
  const std::vector<Engine::Ref<SwipeFrame>>& Frames() const { return swipeFrames; }
  SnapScrollRect* GetSnapScrollRect() const { return snapScrollRect.Get(); }
  Engine::RectTransform* Content() const { return content.Get(); }
  int TransformIndex(int index) const;

  void OnRectTransformDimensionsChange() override { AlignContent(); }
  static void DeclareFields(Engine::FieldList& fields);

 private:
  void Validate();
  void AlignContent();
  void ApplyDirection();
  Engine::RectTransform* Rect();
  Engine::GameObject* NewFrameObject();
  void Append(SwipeFrame& frame);
  void IndexChangedHandler(int page);
  void BeginDragHandler(int page);

  StageTools::UI::SwipeDirection m_swipeDirection = StageTools::UI::SwipeDirection::Horizontal;
  Engine::Ref<SnapScrollRect> snapScrollRect;
  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Ref<Engine::RectTransform> content;
  std::vector<Engine::Ref<SwipeFrame>> swipeFrames;
  bool initialized = false;
  Engine::Ref<DragForwarding> dragForwarding;
};

}  // namespace StageTools::UI
