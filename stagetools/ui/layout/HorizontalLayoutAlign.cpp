/*
 * Adapts the shared linear aligner to the x axis. The aligner asks for a fresh Settings value on
 * each pass and for each item whether to skip it, so the fields here are the sole store of the
 * row's options. A setter stores its value first and then requests a pass.
 */
#include "stagetools/ui/layout/HorizontalLayoutAlign.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "stagetools/ui/layout/LayoutElementPadding.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::HorizontalLayoutAlign, "HorizontalLayoutAlign")

void HorizontalLayoutAlign::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("m_horizontalDirection", &HorizontalLayoutAlign::m_horizontalDirection);
  f.Add("m_horizontalAlignMode", &HorizontalLayoutAlign::m_horizontalAlignMode);
  f.Add("m_minWidth", &HorizontalLayoutAlign::m_minWidth);
  f.Add("m_marginLeft", &HorizontalLayoutAlign::m_marginLeft);
  f.Add("m_marginRight", &HorizontalLayoutAlign::m_marginRight);
}

LinearLayoutAlign::Settings HorizontalLayoutAlign::CurrentSettings() const {
  Settings s;
  s.forward = m_horizontalDirection == StageTools::UI::HorizontalDirection::LeftToRight;
  // The cast relies on both enums having the same numeric values, so a new mode has to be added to
  // both.
  s.mode = static_cast<Mode>(m_horizontalAlignMode);
  s.minSize = m_minWidth;
  s.marginLow = m_marginLeft;
  s.marginHigh = m_marginRight;
  return s;
}

bool HorizontalLayoutAlign::Ignores(const Engine::GameObject& item) const {
  // The marker's presence alone decides; whether it is enabled is not asked.
  return item.GetComponent<IgnoreHorizontalLayout>() != nullptr;
}

void HorizontalLayoutAlign::SetHorizontalDirection(StageTools::UI::HorizontalDirection value) {
  m_horizontalDirection = value;
  // While the component is inactive the value is just stored, and OnEnable's pass picks it up.
  UpdateLayout();
}
void HorizontalLayoutAlign::SetHorizontalAlignMode(StageTools::UI::HorizontalAlignMode value) {
  m_horizontalAlignMode = value;
  UpdateLayout();
}
void HorizontalLayoutAlign::SetMinWidth(float value) {
  m_minWidth = value;
  UpdateLayout();
}
void HorizontalLayoutAlign::SetMarginLeft(float value) {
  m_marginLeft = value;
  UpdateLayout();
}
void HorizontalLayoutAlign::SetMarginRight(float value) {
  m_marginRight = value;
  UpdateLayout();
}

}  // namespace StageTools::UI
