/*
 * Wraps opening and closing in animation hooks: Open runs the base first, so the hook starts on a
 * popup already opened, and Close leaves the destruction to CloseAnimationFinished.
 */
#include "stagetools/ui/popups/AnimatedPopup.h"

#include "platform/engine/ComponentRegistry.h"

namespace StageTools::UI::Popups {

PROUD_REGISTER_COMPONENT(StageTools::UI::Popups::AnimatedPopup, "AnimatedPopup")

void AnimatedPopup::DeclareFields(Engine::FieldList& f) { Popup::DeclareFields(f); }

void AnimatedPopup::Open(PopupManager* popupManager, std::any init, float newWidth, float newHeight) {
  Popup::Open(popupManager, std::move(init), newWidth, newHeight);
  StartOpenAnimation();
}

void AnimatedPopup::Close() { StartCloseAnimation(); }

}  // namespace StageTools::UI::Popups
