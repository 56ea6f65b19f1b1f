/*
 * Animates a rectangle in two phases, width and height, with at most one easing alive at a time.
 * Open and Close drop whatever was running and set the starting rectangle; Update advances the
 * live easing and, when it finishes, starts the next phase or hides the object. Positions are
 * measured from the parent's top left corner, so y is negative further down and the space to the
 * right edge is the parent's width minus x.
 */
#include "app/menu/MenuAnimatedContent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MenuAnimatedContent, "MenuAnimatedContent")

using StageTools::Easing::EasingType;
using StageTools::Easing::FloatEasing;

void MenuAnimatedContent::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

// Looked up on first use and then kept; a failed lookup is tried again on the next call.
Engine::RectTransform* MenuAnimatedContent::Rect() {
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

Engine::RectTransform* MenuAnimatedContent::ParentRect() {
  if (!parentRectTransform && Rect()) parentRectTransform = Rect()->ParentRectTransform();
  return parentRectTransform.Get();
}

void MenuAnimatedContent::DropEasings() {
  openWidthEasing.reset();
  openHeightEasing.reset();
  closeWidthEasing.reset();
  closeHeightEasing.reset();
}

void MenuAnimatedContent::Place(float x, float y, float width, float height) {
  if (Engine::RectTransform* rect = Rect()) {
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({width, height});
  }
}

void MenuAnimatedContent::Show() { gameObject().SetActive(true); }

void MenuAnimatedContent::Hide() { gameObject().SetActive(false); }

void MenuAnimatedContent::ResetEasingAndShow() {
  // Without this, an Open still in its delay could start widening in the middle of a Close.
  // Leftover easings must go too, because Update tests the opening ones first and would let them
  // win.
  CancelInvoke();
  DropEasings();
  Show();
}

void MenuAnimatedContent::Open(float x, float y, float delay) {
  ResetEasingAndShow();
  // A bar of zero width and button height, so nothing is seen to widen until the delay is over.
  Place(x, y, 0, BarHeight);
  Invoke("OpenWidth", delay, [this, x] {
    // The parent is measured when the delay ends, not when Open is called. With a width of 1000
    // and x = 273 the bar grows to 727.
    const float parentWidth = ParentRect() ? ParentRect()->Width() : 0;
    openWidthEasing.emplace(0.0f, parentWidth - x, WidthTime, EasingType::OutCubic);
  });
}

void MenuAnimatedContent::Close(float x, float y) {
  ResetEasingAndShow();
  const float parentWidth = ParentRect() ? ParentRect()->Width() : 0;
  const float parentHeight = ParentRect() ? ParentRect()->Height() : 0;
  targetHeight = parentHeight - BarHeight;
  targetYPosition = y;
  // Closing starts from the full rectangle, even if the opening had not got that far.
  Place(x, 0, parentWidth - x, parentHeight);
  // Runs from 1 down to 0, which lets ApplyHeight serve both directions.
  closeHeightEasing.emplace(1.0f, 0.0f, HeightTime, EasingType::OutCubic);
}

// For a parent 768 high and a button at y = -100, targetHeight is 720: v = 0 gives top -100 and
// height 48, v = 0.5 gives -50 and 408, v = 1 gives 0 and 768.
void MenuAnimatedContent::ApplyHeight(float v) {
  Engine::RectTransform* rect = Rect();
  if (!rect) return;
  Place(rect->AnchoredPosition().x, targetYPosition * (1 - v), rect->SizeDelta().x, targetHeight * v + BarHeight);
}

void MenuAnimatedContent::Update() {
  Engine::RectTransform* rect = Rect();
  if (!rect) return;
  const float x = rect->AnchoredPosition().x;
  if (openWidthEasing) {
    openWidthEasing->Update();
    Place(x, rect->AnchoredPosition().y, openWidthEasing->Value(), BarHeight);
    if (openWidthEasing->Finished()) {
      openWidthEasing.reset();
      targetHeight = (ParentRect() ? ParentRect()->Height() : 0) - BarHeight;
      // The button's y is recorded before the height phase starts to move the top away from it.
      targetYPosition = rect->AnchoredPosition().y;
      openHeightEasing.emplace(0.0f, 1.0f, HeightTime, EasingType::OutCubic);
    }
  } else if (openHeightEasing) {
    openHeightEasing->Update();
    ApplyHeight(openHeightEasing->Value());
    if (openHeightEasing->Finished()) {
      openHeightEasing.reset();
      Hide();  // the content manager takes its place
    }
  } else if (closeHeightEasing) {
    closeHeightEasing->Update();
    ApplyHeight(closeHeightEasing->Value());
    if (closeHeightEasing->Finished()) {
      closeHeightEasing.reset();
      // The height phase has ended at the 48 bar, so only the width is left to shrink.
      closeWidthEasing.emplace(rect->SizeDelta().x, 0.0f, WidthTime, EasingType::OutCubic);
    }
  } else if (closeWidthEasing) {
    closeWidthEasing->Update();
    Place(x, rect->AnchoredPosition().y, closeWidthEasing->Value(), rect->SizeDelta().y);
    if (closeWidthEasing->Finished()) {
      closeWidthEasing.reset();
      Hide();
    }
  }
}

}  // namespace Game
