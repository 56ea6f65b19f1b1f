/*
 * Connects a toggle with the tab bar above it in both directions. Upwards, a toggle switched on
 * reaches ValueChangedHadler, which calls the bar's ButtonClickedHandler; downwards, the bar calls
 * SetOn and Align. The handlerLocked flag separates the two, since the SetOn calls made during a
 * selection would otherwise come back as new choices.
 */
#include "stagetools/ui/navigation/TabBarButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "stagetools/ui/navigation/TabBar.h"

namespace StageTools::UI::Navigation {

using Engine::DrivenTransformProperties;
using Engine::Vector2;

PROUD_REGISTER_COMPONENT(StageTools::UI::Navigation::TabBarButton, "TabBarButton")

void TabBarButton::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("buttonId", &TabBarButton::buttonId);
}

Engine::RectTransform* TabBarButton::Rect() {
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

void TabBarButton::Awake() {
  toggle = GetComponent<Engine::Toggle>();
  if (!toggle) return;
  const Engine::Transform* parent = transform().Parent();
  // The search starts at the parent, so a group on the button's own object is not considered.
  if (auto* group = parent ? parent->gameObject().GetComponentInParent<Engine::ToggleGroup>() : nullptr)
    toggle->SetGroup(group);
  // Registered with this as owner so that OnDestroy can remove it; the lambda captures this and
  // must not outlive the button.
  toggle->onValueChanged.Add([this](bool isOn) { ValueChangedHadler(isOn); }, this);
}

void TabBarButton::OnDestroy() {
  if (Engine::Toggle* t = toggle.Get()) t->onValueChanged.RemoveOwner(this);
}

void TabBarButton::OnDisable() {
  drivenProperties.Clear();
  if (Engine::RectTransform* rect = Rect()) Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void TabBarButton::Align(const Vector2& position, const Vector2& size) {
  Engine::RectTransform* rect = Rect();
  if (!rect) return;
  // Clearing first keeps a single registration however often the bar aligns the button.
  drivenProperties.Clear();
  drivenProperties.Add(this, rect,
                       DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Anchors |
                           DrivenTransformProperties::SizeDelta | DrivenTransformProperties::Pivot);
  // Central anchors and pivot make the position an offset from the parent's centre and the size
  // delta the real size.
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
}

void TabBarButton::SetOn(bool on) {
  Engine::Toggle* t = toggle.Get();
  if (!t) return;
  handlerLocked = true;
  t->SetIsOn(on);
  handlerLocked = false;
}

void TabBarButton::ValueChangedHadler(bool isOn) {
  // Choosing a tab in a group also switches the previous one off; dropping that report leaves one
  // call to the bar per choice.
  if (handlerLocked || !isOn) return;
  const Engine::Transform* parent = transform().Parent();
  if (TabBar* bar = parent ? parent->gameObject().GetComponentInParent<TabBar>() : nullptr)
    bar->ButtonClickedHandler(buttonId);
}

}  // namespace StageTools::UI::Navigation
