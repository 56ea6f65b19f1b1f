#pragma once
// The column counterpart of HorizontalLayoutAlign: from the top (anchors and pivot y 1) or
// from the bottom (y 0), with top and bottom margins, the same five modes on the height, and
// ResizeToFit writing the column's height to the container's size delta y.
#include "stagetools/ui/layout/LinearLayoutAlign.h"

namespace StageTools::UI {

enum class VerticalDirection { TopDown = 0, BottomUp = 1 };
enum class VerticalAlignMode { None = 0, Simple = 1, ResizeToFit = 2, Cover = 3, CoverWithBorders = 4 };

class VerticalLayoutAlign : public LinearLayoutAlign {
 public:
  VerticalLayoutAlign() : LinearLayoutAlign(1) {}

  StageTools::UI::VerticalDirection VerticalDirection() const { return m_verticalDirection; }
  void SetVerticalDirection(StageTools::UI::VerticalDirection value);
  StageTools::UI::VerticalAlignMode VerticalAlignMode() const { return m_verticalAlignMode; }
  void SetVerticalAlignMode(StageTools::UI::VerticalAlignMode value);
  float MinHeight() const { return m_minHeight; }
  void SetMinHeight(float value);
  float MarginTop() const { return m_marginTop; }
  void SetMarginTop(float value);
  float MarginBottom() const { return m_marginBottom; }
  void SetMarginBottom(float value);

  static void DeclareFields(Engine::FieldList& fields);

 protected:
  Settings CurrentSettings() const override;
  bool Ignores(const Engine::GameObject& item) const override;

 private:
  StageTools::UI::VerticalDirection m_verticalDirection = StageTools::UI::VerticalDirection::TopDown;
  StageTools::UI::VerticalAlignMode m_verticalAlignMode = StageTools::UI::VerticalAlignMode::Simple;
  float m_minHeight = 0;
  float m_marginTop = 0;
  float m_marginBottom = 0;
};

}  // namespace StageTools::UI
