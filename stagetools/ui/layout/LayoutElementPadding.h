#pragma once
// Extra space around an item of a row or column aligner. A change, enabling, disabling or a
// change of parent marks the item's layout for rebuilding.
#include "platform/engine/Component.h"

namespace StageTools::UI {

class LayoutElementPadding : public Engine::Component {
 public:
  float PaddingTop() const { return m_paddingTop; }
  void SetPaddingTop(float value);
  float PaddingBottom() const { return m_paddingBottom; }
  void SetPaddingBottom(float value);
  float PaddingLeft() const { return m_paddingLeft; }
  void SetPaddingLeft(float value);
  float PaddingRight() const { return m_paddingRight; }
  void SetPaddingRight(float value);

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }
  static void DeclareFields(Engine::FieldList& fields);

 private:
  void SetDirty();

  float m_paddingTop = 0;
  float m_paddingBottom = 0;
  float m_paddingLeft = 0;
  float m_paddingRight = 0;
};

// Markers: an item that carries one is left alone by the aligner of that axis.
class IgnoreHorizontalLayout : public Engine::Component {};
class IgnoreVerticalLayout : public Engine::Component {};

}  // namespace StageTools::UI
