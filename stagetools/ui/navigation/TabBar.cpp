/*
 * Places the tab buttons found below the bar and passes on the user's choice of a tab.
 * UpdateChildButtons computes one size shared by the buttons and gives it to them with their
 * positions through Align. A choice arrives from a button in ButtonClickedHandler, which sets the
 * tabs' states before raising the event, so listeners find the new selection in place. Buttons are
 * collected afresh for each use, so there is no list to keep in step with the hierarchy.
 */
#include "stagetools/ui/navigation/TabBar.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ToggleGroup.h"
#include "stagetools/ui/navigation/TabBarButton.h"

namespace StageTools::UI::Navigation {

using Engine::Vector2;

PROUD_REGISTER_COMPONENT(StageTools::UI::Navigation::TabBar, "TabBar")

void TabBar::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("maxButtonWidth", &TabBar::maxButtonWidth);
  f.Add("minBorder", &TabBar::minBorder);
}

Engine::RectTransform* TabBar::Rect() {
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

void TabBar::Awake() {
  // With switching off disallowed, a click on the selected tab leaves it selected.
  if (auto* group = GetComponent<Engine::ToggleGroup>()) group->SetAllowSwitchOff(false);
}

void TabBar::OnDisable() {
  if (Engine::RectTransform* rect = Rect()) Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void TabBar::OnRectTransformDimensionsChange() {
  if (IsLive() && IsActiveAndEnabled()) UpdateChildButtons();
}

void TabBar::OnTransformChildrenChanged() {
  if (IsLive() && IsActiveAndEnabled()) UpdateChildButtons();
}

std::vector<TabBarButton*> TabBar::Buttons() const {
  std::vector<TabBarButton*> buttons;
  for (const Engine::Transform* child : transform().Children())
    for (TabBarButton* b : child->gameObject().GetComponentsInChildren<TabBarButton>()) buttons.push_back(b);
  return buttons;
}

void TabBar::UpdateChildButtons() {
  const auto buttons = Buttons();
  // The empty check also keeps CalculateButtonSize from dividing by zero.
  if (buttons.empty() || !Rect()) return;
  const int n = static_cast<int>(buttons.size());
  const Vector2 size = CalculateButtonSize(n);
  for (int i = 0; i < n; ++i) buttons[static_cast<std::size_t>(i)]->Align(CalculateButtonPosition(i, n, size), size);
}

Vector2 TabBar::CalculateButtonSize(int buttonsCount) {
  const float width = Rect()->Width();
  const float n = static_cast<float>(buttonsCount);
  // With the defaults 20 and 10, three tabs have a threshold of 80: a bar of 100 gives tabs of 20,
  // a bar of 45 gives tabs of 15.
  const float buttonWidth = width > maxButtonWidth * n + 2 * minBorder ? maxButtonWidth : width / n;
  return {buttonWidth, Rect()->Height()};
}

Vector2 TabBar::CalculateButtonPosition(int index, int buttonsCount, const Vector2& buttonSize) const {
  // Offsets from the middle of the bar: three tabs of 20 sit at -20, 0 and 20, two at -10 and 10.
  return {buttonSize.x * (static_cast<float>(index) - static_cast<float>(buttonsCount - 1) / 2.0f), 0.0f};
}

void TabBar::SetSelectedButton(const std::string& buttonId) {
  // A tab without an identifier matches nothing, not even an empty argument.
  for (TabBarButton* b : Buttons()) b->SetOn(!b->buttonId.empty() && b->buttonId == buttonId);
}

void TabBar::ButtonClickedHandler(const std::string& buttonId) {
  SetSelectedButton(buttonId);
  ButtonClicked.Invoke(buttonId);
}

}  // namespace StageTools::UI::Navigation
