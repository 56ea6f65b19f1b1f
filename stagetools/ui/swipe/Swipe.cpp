/*
 * Builds a pager on its own object and keeps its frames laid out, numbered and informed of the
 * visible page. Validate creates the content, the snap view and the drag forwarding once, and the
 * public operations that need them call it first. Adding, removing, resizing or turning the pager
 * ends in AlignContent, which sizes the content and places each frame. In the other direction,
 * page events from the snap view are converted to frame indices by TransformIndex and passed to
 * the frames.
 */
#include "stagetools/ui/swipe/Swipe.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"

namespace StageTools::UI {

using Engine::Vector2;

PROUD_REGISTER_COMPONENT(StageTools::UI::Swipe, "Swipe")

void Swipe::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("m_swipeDirection", &Swipe::m_swipeDirection);
}

Engine::RectTransform* Swipe::Rect() {
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

float Swipe::FrameWidth() { return Rect() ? Rect()->Width() : 0.0f; }
float Swipe::FrameHeight() { return Rect() ? Rect()->Height() : 0.0f; }

void Swipe::Validate() {
  if (initialized) return;
  // Set before building, because AlignContent below calls Validate again and would otherwise
  // recurse without end.
  initialized = true;
  swipeFrames.clear();
  Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Content", &transform());
  content = Engine::RectTransformOf(object->transform());
  // Anchors and pivot at the top left make positions offsets from that corner and the size delta
  // the plain size.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta({FrameWidth(), FrameHeight()});
  SnapScrollRect* snap = gameObject().AddComponent<SnapScrollRect>();
  snapScrollRect = snap;
  snap->SetContent(content.Get());
  // Wheel input would move the content without an OnEndDrag to bring it to rest on a page.
  snap->SetScrollSensitivity(0);
  // The handlers hold a reference, so an event raised after this pager is gone does nothing.
  const Engine::Ref<Swipe> self(this);
  for (Engine::Event<int>* changed : {&snap->OnHorizontalIndexChanged(), &snap->OnVerticalIndexChanged()})
    changed->Add([self](int page) {
      if (Swipe* s = self.Get()) s->IndexChangedHandler(page);
    }, this);
  for (Engine::Event<int>* begun : {&snap->OnBeginHorizontalDrag(), &snap->OnBeginVerticalDrag()})
    begun->Add([self](int page) {
      if (Swipe* s = self.Get()) s->BeginDragHandler(page);
    }, this);
  dragForwarding = gameObject().AddComponent<DragForwarding>();
  ApplyDirection();
  AlignContent();
}

// The swiping axis scrolls and snaps, the other does neither; drags across it go to the
// parent (a horizontal pager forwards vertical drags: the enumerations share their values).
void Swipe::ApplyDirection() {
  const bool horizontal = m_swipeDirection == StageTools::UI::SwipeDirection::Horizontal;
  SnapScrollRect* snap = snapScrollRect.Get();
  if (snap) {
    snap->SetHorizontal(horizontal);
    snap->SetHorizontalSnap(horizontal);
    snap->SetVertical(!horizontal);
    snap->SetVerticalSnap(!horizontal);
  }
  if (DragForwarding* forwarding = dragForwarding.Get())
    forwarding->forwardDirection = static_cast<ScrollDirection>(static_cast<int>(m_swipeDirection));
}

void Swipe::SetSwipeDirection(StageTools::UI::SwipeDirection value) {
  Validate();
  if (value == m_swipeDirection) return;
  // Read while the old axis and numbering still apply. It is restored only after AlignContent,
  // because the snap view clamps the page against the new content size.
  const int visible = VisibleIndex();
  m_swipeDirection = value;
  ApplyDirection();
  AlignContent();
  SetVisibleIndex(visible);
}

int Swipe::TransformIndex(int index) const {
  if (m_swipeDirection == StageTools::UI::SwipeDirection::Vertical)
    return static_cast<int>(swipeFrames.size()) - 1 - index;
  return index;
}

int Swipe::VisibleIndex() {
  Validate();
  SnapScrollRect* snap = snapScrollRect.Get();
  if (!snap) return 0;
  return TransformIndex(m_swipeDirection == StageTools::UI::SwipeDirection::Horizontal ? snap->HorizontalIndex()
                                                                                         : snap->VerticalIndex());
}

void Swipe::SetVisibleIndex(int value) {
  Validate();
  SnapScrollRect* snap = snapScrollRect.Get();
  if (!snap) return;
  // The snap view clamps the page. Vertically with 5 frames, value 7 becomes page -3 and then page
  // 0, which is the last frame.
  if (m_swipeDirection == StageTools::UI::SwipeDirection::Horizontal) snap->SetHorizontalIndex(TransformIndex(value));
  else snap->SetVerticalIndex(TransformIndex(value));
}

Engine::GameObject* Swipe::NewFrameObject() {
  Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Frame", content.Get());
  Engine::RectTransform* rect = Engine::RectTransformOf(object->transform());
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({FrameWidth(), FrameHeight()});
  return object;
}

void Swipe::Append(SwipeFrame& frame) {
  // Both values are taken before the frame joins the list: the count is then its index, and the
  // vertical conversion still uses the count the content was laid out for.
  frame.SetIndex(static_cast<int>(swipeFrames.size()));
  frame.SetVisibleIndex(VisibleIndex());
  swipeFrames.emplace_back(&frame);
  AlignContent();
}

void Swipe::AlignContent() {
  Validate();
  Engine::RectTransform* c = content.Get();
  if (!c) return;
  const float w = FrameWidth(), h = FrameHeight();
  const float n = static_cast<float>(swipeFrames.size());
  const bool horizontal = m_swipeDirection == StageTools::UI::SwipeDirection::Horizontal;
  if (horizontal) {
    // An empty pager keeps a content of one page.
    c->SetSizeDelta({std::max(n * w, w), h});
    // The scroll offset along the swiping axis is kept; the other is zeroed, so none is left over
    // after a change of direction.
    c->SetAnchoredPosition({c->AnchoredPosition().x, 0});
  } else {
    c->SetSizeDelta({w, std::max(n * h, h)});
    c->SetAnchoredPosition({0, c->AnchoredPosition().y});
  }
  for (std::size_t i = 0; i < swipeFrames.size(); ++i) {
    SwipeFrame* frame = swipeFrames[i].Get();
    // An empty reference keeps its place, so the frames after it do not move up.
    if (!frame) continue;
    const float k = static_cast<float>(i);
    Engine::RectTransform* rect = frame->RectTransform();
    rect->SetSizeDelta({w, h});
    // With pages of 300 x 200, frame 2 lies at (600, 0) horizontally or (0, -400) vertically, as y
    // grows upwards.
    rect->SetAnchoredPosition(horizontal ? Vector2(w * k, 0) : Vector2(0, -h * k));
    frame->Resized(w, h);
  }
}

void Swipe::IndexChangedHandler(int page) {
  // The snap view also reports unchanged pages, for example after a resize; SetVisibleIndex
  // ignores those repeats.
  const int visible = TransformIndex(page);
  for (const auto& frame : swipeFrames)
    if (frame) frame->SetVisibleIndex(visible);
}

void Swipe::BeginDragHandler(int page) {
  // This is the page the drag starts from. BeginSwipe is called for each drag, even when the page
  // is the same as last time.
  const int visible = TransformIndex(page);
  for (const auto& frame : swipeFrames)
    if (frame) frame->BeginSwipe(visible);
}

void Swipe::RemoveFrame(SwipeFrame* frame) {
  Validate();
  auto it = std::find_if(swipeFrames.begin(), swipeFrames.end(),
                         [frame](const Engine::Ref<SwipeFrame>& f) { return f.Get() == frame; });
  if (it == swipeFrames.end()) return;
  // Taken out first, so neither the renumbering nor AlignContent reaches the departing frame.
  // Removing frame 1 of 4 turns frames 2 and 3 into 1 and 2.
  swipeFrames.erase(it);
  for (std::size_t i = 0; i < swipeFrames.size(); ++i)
    if (swipeFrames[i]) swipeFrames[i]->SetIndex(static_cast<int>(i));
  // Called while the frame still exists, so it can stop its work and drop its content before its
  // object is destroyed.
  frame->Release();
  Engine::Destroy(&frame->gameObject());
  AlignContent();
}

void Swipe::RemoveFrameAt(int index) {
  Validate();
  if (index < 0 || index >= static_cast<int>(swipeFrames.size())) return;
  RemoveFrame(swipeFrames[static_cast<std::size_t>(index)].Get());
}

void Swipe::RemoveAllFrames() {
  Validate();
  // No renumbering is needed, as the whole list is cleared afterwards.
  for (const auto& frame : swipeFrames) {
    if (!frame) continue;
    frame->Release();
    Engine::Destroy(&frame->gameObject());
  }
  swipeFrames.clear();
  AlignContent();
}

}  // namespace StageTools::UI
