/*
 * Opens one popup at a time from the template list and keeps it the size of the manager's
 * rectangle. Opening first destroys the current popup, then clones the template, centres it and
 * hands over the argument and size. Later changes of the rectangle are passed on to whichever
 * popup currentPopup holds.
 */
#include "stagetools/ui/popups/PopupManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace StageTools::UI::Popups {

PROUD_REGISTER_COMPONENT(StageTools::UI::Popups::PopupManager, "PopupManager")

void PopupManager::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("popups", &PopupManager::popups);
}

Engine::RectTransform* PopupManager::RectTransform() {
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

Popup* PopupManager::OpenPopup(const std::string& popupName, std::any initObject) {
  // Runs before the search, so an unknown name still closes the popup that was open.
  CloseCurrentPopup(true);
  const Popup* found = nullptr;
  for (const auto& candidate : popups)
    if (candidate && candidate->gameObject().Name() == popupName) found = candidate.Get();
  if (!found) {
    currentPopup = nullptr;
    return nullptr;
  }
  Engine::RectTransform* area = RectTransform();
  Engine::GameObject* instance = Engine::Instantiate(&found->gameObject(), area);
  instance->SetName(found->gameObject().Name());
  Popup* popup = instance->GetComponent<Popup>();
  // Recorded before Open, so code run by Open already sees this popup as current.
  currentPopup = popup;
  const float width = area ? area->Width() : 0, height = area ? area->Height() : 0;
  if (Engine::RectTransform* rect = popup->RectTransform()) {
    // With both anchors on one point, the size delta is the popup's full size.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({width, height});
    rect->SetAnchoredPosition({0, 0});
  }
  popup->Open(this, std::move(initObject), width, height);
  return popup;
}

void PopupManager::CloseCurrentPopup(bool immediate) {
  if (Popup* popup = currentPopup.Get()) {
    // Cleared first, so an override that calls back into the manager finds no current popup and is
    // not closed twice.
    currentPopup = nullptr;
    if (immediate) popup->Destroy();
    else popup->Close();
  }
}

void PopupManager::OnRectTransformDimensionsChange() {
  Popup* popup = currentPopup.Get();
  Engine::RectTransform* area = RectTransform();
  if (!popup || !area) return;
  if (Engine::RectTransform* rect = popup->RectTransform()) rect->SetSizeDelta(area->Size());
  popup->Resize(area->Width(), area->Height());
}

}  // namespace StageTools::UI::Popups
