/*
 * Slides the popup with one easing that serves both directions. The start hooks create it, Update
 * moves the rectangle along it and at its end calls the finish hook chosen by the opening flag. A
 * close during opening replaces the easing and starts from the current position, so nothing jumps.
 */
#include "stagetools/ui/popups/BottomUpAnimatedPopup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI::Popups {

PROUD_REGISTER_COMPONENT(StageTools::UI::Popups::BottomUpAnimatedPopup, "BottomUpAnimatedPopup")

void BottomUpAnimatedPopup::DeclareFields(Engine::FieldList& f) { AnimatedPopup::DeclareFields(f); }

void BottomUpAnimatedPopup::Ease(const Engine::Vector2& from, const Engine::Vector2& to) {
  // Applied at once, so the popup does not show at its old position until the next Update.
  if (Engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(from);
  easing.emplace(from, to, AnimationTime, Easing::EasingType::OutCubic);
}

void BottomUpAnimatedPopup::StartOpenAnimation() {
  opening = true;
  Ease({0, -Height()}, {0, 0});
}

void BottomUpAnimatedPopup::StartCloseAnimation() {
  opening = false;
  Engine::RectTransform* rect = RectTransform();
  Ease(rect ? rect->AnchoredPosition() : Engine::Vector2(0, 0), {0, -Height()});
}

void BottomUpAnimatedPopup::Update() {
  if (!easing) return;
  easing->Update();
  if (Engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(easing->Value());
  if (!easing->Finished()) return;
  // Reset before the hook runs, so an easing started by the hook is not thrown away.
  easing.reset();
  if (opening) OpenAnimationFinished();
  else CloseAnimationFinished();
}

}  // namespace StageTools::UI::Popups
