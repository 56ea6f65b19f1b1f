#pragma once
// Places the active children of its rectangle in a row: from the left (anchors and pivot x 0)
// or from the right (x 1), with margins inside the container and each item's
// LayoutElementPadding, in one of the modes: None (nothing), Simple (side by side),
// ResizeToFit (side by side, and the container's size delta x becomes the row's width, at
// least minWidth between the margins), Cover (the free width spread between the items, one
// item centred), CoverWithBorders (spread before, between and after the items).
#include "stagetools/ui/layout/LinearLayoutAlign.h"

namespace StageTools::UI {

enum class HorizontalDirection { LeftToRight = 0, RightToLeft = 1 };
enum class HorizontalAlignMode { None = 0, Simple = 1, ResizeToFit = 2, Cover = 3, CoverWithBorders = 4 };

class HorizontalLayoutAlign : public LinearLayoutAlign {
 public:
  HorizontalLayoutAlign() : LinearLayoutAlign(0) {}

  StageTools::UI::HorizontalDirection HorizontalDirection() const { return m_horizontalDirection; }
  void SetHorizontalDirection(StageTools::UI::HorizontalDirection value);
  StageTools::UI::HorizontalAlignMode HorizontalAlignMode() const { return m_horizontalAlignMode; }
  void SetHorizontalAlignMode(StageTools::UI::HorizontalAlignMode value);
  float MinWidth() const { return m_minWidth; }
  void SetMinWidth(float value);
  float MarginLeft() const { return m_marginLeft; }
  void SetMarginLeft(float value);
  float MarginRight() const { return m_marginRight; }
  void SetMarginRight(float value);

  static void DeclareFields(Engine::FieldList& fields);

 protected:
  Settings CurrentSettings() const override;
  bool Ignores(const Engine::GameObject& item) const override;

 private:
  StageTools::UI::HorizontalDirection m_horizontalDirection = StageTools::UI::HorizontalDirection::LeftToRight;
  StageTools::UI::HorizontalAlignMode m_horizontalAlignMode = StageTools::UI::HorizontalAlignMode::Simple;
  float m_minWidth = 0;
  float m_marginLeft = 0;
  float m_marginRight = 0;
};

}  // namespace StageTools::UI
