/*
 * Translates the vertical settings into the axis-neutral terms of the base class. CurrentSettings
 * builds a fresh Settings from the fields, and Ignores tests an item for the IgnoreVerticalLayout
 * component. The setters store their value and run UpdateLayout at once, even when the value is
 * unchanged.
 */
#include "stagetools/ui/layout/VerticalLayoutAlign.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "stagetools/ui/layout/LayoutElementPadding.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::VerticalLayoutAlign, "VerticalLayoutAlign")

void VerticalLayoutAlign::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("m_verticalDirection", &VerticalLayoutAlign::m_verticalDirection);
  f.Add("m_verticalAlignMode", &VerticalLayoutAlign::m_verticalAlignMode);
  f.Add("m_minHeight", &VerticalLayoutAlign::m_minHeight);
  f.Add("m_marginTop", &VerticalLayoutAlign::m_marginTop);
  f.Add("m_marginBottom", &VerticalLayoutAlign::m_marginBottom);
}

LinearLayoutAlign::Settings VerticalLayoutAlign::CurrentSettings() const {
  Settings s;
  // Positive y points up, so bottom-up is the forward direction and the bottom margin belongs to
  // the low end; top-down gives forward = false.
  s.forward = m_verticalDirection == StageTools::UI::VerticalDirection::BottomUp;
  // Converted by number: the values of VerticalAlignMode must stay equal to those of the base's
  // Mode.
  s.mode = static_cast<Mode>(m_verticalAlignMode);
  s.minSize = m_minHeight;
  s.marginLow = m_marginBottom;
  s.marginHigh = m_marginTop;
  return s;
}

bool VerticalLayoutAlign::Ignores(const Engine::GameObject& item) const {
  return item.GetComponent<IgnoreVerticalLayout>() != nullptr;
}

void VerticalLayoutAlign::SetVerticalDirection(StageTools::UI::VerticalDirection value) {
  m_verticalDirection = value;
  UpdateLayout();
}
void VerticalLayoutAlign::SetVerticalAlignMode(StageTools::UI::VerticalAlignMode value) {
  m_verticalAlignMode = value;
  UpdateLayout();
}
void VerticalLayoutAlign::SetMinHeight(float value) {
  m_minHeight = value;
  UpdateLayout();
}
void VerticalLayoutAlign::SetMarginTop(float value) {
  m_marginTop = value;
  UpdateLayout();
}
void VerticalLayoutAlign::SetMarginBottom(float value) {
  m_marginBottom = value;
  UpdateLayout();
}

}  // namespace StageTools::UI
