#pragma once
// A popup that animates its opening and closing. Without an animation of its own, each
// animation finishes at once; a finished close animation destroys the popup.
#include "stagetools/ui/popups/Popup.h"

namespace StageTools::UI::Popups {

class AnimatedPopup : public Popup {
 public:
  // As Popup::Open, then StartOpenAnimation.
  void Open(PopupManager* popupManager, std::any initObject, float width, float height) override;
  // StartCloseAnimation; the popup is destroyed when it has finished.
  void Close() override;

  virtual void StartOpenAnimation() { OpenAnimationFinished(); }
  virtual void StartCloseAnimation() { CloseAnimationFinished(); }
  virtual void OpenAnimationFinished() {}
  virtual void CloseAnimationFinished() { Destroy(); }

  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace StageTools::UI::Popups
