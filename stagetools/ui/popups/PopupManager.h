#pragma once
// Opens named popups from its templates, at most one at a time, each covering the manager's
// rectangle and following its size.
#include <any>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "stagetools/ui/popups/Popup.h"

namespace StageTools::UI::Popups {

class PopupManager : public Engine::Component, public Engine::IRectTransformListener {
 public:
  // Closes the current popup at once, then instantiates the template named popupName (the
  // last one of that name) under the manager and opens it; none without such a template.
  Popup* OpenPopup(const std::string& popupName, std::any initObject = {});
  // Destroy() (immediate) or Close() on the current popup, then forgets it.
  void CloseCurrentPopup(bool immediate);
  Popup* CurrentPopup() const { return currentPopup.Get(); }
  bool PopupOpened() const { return currentPopup != nullptr; }
  // Forgets the current popup without closing it.
  void ResetCurrentPopup() { currentPopup = nullptr; }
  Engine::RectTransform* RectTransform();

  void OnRectTransformDimensionsChange() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data: the popup templates.
  std::vector<Engine::Ref<Popup>> popups;

 private:
  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Ref<Popup> currentPopup;
};

}  // namespace StageTools::UI::Popups
