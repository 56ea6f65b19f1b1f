/*
 * Sizes the content from its own rectangle and compares sizes each frame to notice a change.
 */
#include "app/controls/FitView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::FitView, "FitView")

void FitView::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("ratio", &FitView::ratio);
  f.Add("content", &FitView::content);
}

void FitView::Fit() {
  Engine::RectTransform* own = Engine::RectTransformOf(*this);
  if (!own) return;
  // Stored even without content, so that Update does not call Fit again every frame.
  lastSize = own->Size();
  if (!content) return;
  const float w = lastSize.x, h = lastSize.y;
  // In a 200 by 100 rectangle a ratio of 4 is limited by the width and gives 200 by 50; a ratio of
  // 1 is limited by the height and gives 100 by 100.
  content->SetSizeDelta(ratio > w / h ? Engine::Vector2(w, w / ratio) : Engine::Vector2(h * ratio, h));
}

void FitView::Update() {
  Engine::RectTransform* own = Engine::RectTransformOf(*this);
  if (own && own->Size() != lastSize) Fit();
}

}  // namespace Game
