/*
 * Holds four padding values for one item and marks that item's rectangle for a layout rebuild when
 * one is set. LinearLayoutAlign reads the values when it next aligns: left and right for a row,
 * bottom and top for a column.
 */
#include "stagetools/ui/layout/LayoutElementPadding.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::LayoutElementPadding, "LayoutElementPadding")
PROUD_REGISTER_COMPONENT(StageTools::UI::IgnoreHorizontalLayout, "IgnoreHorizontalLayout")
PROUD_REGISTER_COMPONENT(StageTools::UI::IgnoreVerticalLayout, "IgnoreVerticalLayout")

void LayoutElementPadding::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  // The paddings are declared by getter and setter, so a write through the setter also marks the
  // layout.
  f.AddProperty("m_paddingTop", &LayoutElementPadding::PaddingTop, &LayoutElementPadding::SetPaddingTop);
  f.AddProperty("m_paddingBottom", &LayoutElementPadding::PaddingBottom, &LayoutElementPadding::SetPaddingBottom);
  f.AddProperty("m_paddingLeft", &LayoutElementPadding::PaddingLeft, &LayoutElementPadding::SetPaddingLeft);
  f.AddProperty("m_paddingRight", &LayoutElementPadding::PaddingRight, &LayoutElementPadding::SetPaddingRight);
}

void LayoutElementPadding::SetDirty() {
  // An item without a UI rectangle has no layout to mark, so nothing happens.
  if (Engine::RectTransform* rect = Engine::RectTransformOf(*this)) Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElementPadding::SetPaddingTop(float value) {
  // The value is not compared with the old one; setting an equal padding marks the layout too.
  m_paddingTop = value;
  SetDirty();
}
void LayoutElementPadding::SetPaddingBottom(float value) {
  m_paddingBottom = value;
  SetDirty();
}
void LayoutElementPadding::SetPaddingLeft(float value) {
  m_paddingLeft = value;
  SetDirty();
}
void LayoutElementPadding::SetPaddingRight(float value) {
  m_paddingRight = value;
  SetDirty();
}

}  // namespace StageTools::UI
