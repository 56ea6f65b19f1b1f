#pragma once
// A horizontal tab bar: lays its tab buttons out side by side, centred on the bar, each
// maxButtonWidth wide while the bar is wider than n * maxButtonWidth + 2 * minBorder, else
// W / n (filling the bar); keeps one tab selected through the toggle group on its object and
// raises ButtonClicked with the identifier of the tab the user chose. The layout runs when
// the bar is enabled, on SetDirty, and (while active) when its rectangle's size or its
// children change.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI::Navigation {

class TabBarButton;

class TabBar : public Engine::Component, public Engine::IRectTransformListener {
 public:
  Engine::Event<std::string> ButtonClicked;

  virtual void ButtonClickedHandler(const std::string& buttonId);
  // Switches on the tab with this identifier and off every other, without notifications.
  virtual void SetSelectedButton(const std::string& buttonId);
  void SetDirty() { UpdateChildButtons(); }
  void UpdateChildButtons();
  Engine::Vector2 CalculateButtonSize(int buttonsCount);
  Engine::Vector2 CalculateButtonPosition(int index, int buttonsCount, const Engine::Vector2& buttonSize) const;

  void Awake() override;
  void OnEnable() override { UpdateChildButtons(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override;
  static void DeclareFields(Engine::FieldList& fields);

  float maxButtonWidth = 20;
  float minBorder = 10;

 private:
  Engine::RectTransform* Rect();
  // The tabs of the bar's active descendants, in hierarchy order.
  std::vector<TabBarButton*> Buttons() const;

  Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace StageTools::UI::Navigation
