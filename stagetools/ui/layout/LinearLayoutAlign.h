#pragma once
// The machinery shared by the row aligner (HorizontalLayoutAlign) and the column aligner
// (VerticalLayoutAlign): it places the active children of its rectangle one after another
// along its axis, with margins, item paddings and the spreading mode of the derived aligner.
// It is a layout group of the platform whose two layout passes do nothing: it aligns when
// enabled, when its rectangle's size changes, when a property changes (while active), and in
// the frame after any child's actual size along the axis changed.
#include <map>

#include "platform/engine/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI {

class LinearLayoutAlign : public Engine::Component, public Engine::ILayoutGroup, public Engine::IRectTransformListener {
 public:
  // The layout pass along the axis.
  void AlignLayout();
  // AlignLayout when active.
  void UpdateLayout();
  void SetDirty() { UpdateLayout(); }

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
  void OnEnable() override { AlignLayout(); }
  void OnDisable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override { AlignLayout(); }

 protected:
  // The modes' values are those of HorizontalAlignMode and VerticalAlignMode.
  enum class Mode { None = 0, Simple = 1, ResizeToFit = 2, Cover = 3, CoverWithBorders = 4 };
  struct Settings {
    bool forward = true;     // left to right, bottom up: from the low edge, sign +1
    Mode mode = Mode::Simple;
    float minSize = 0;
    float marginLow = 0;     // left or bottom
    float marginHigh = 0;    // right or top
  };
  explicit LinearLayoutAlign(int axis) : axis(axis) {}
  virtual Settings CurrentSettings() const = 0;
  // Whether the item carries this axis's ignore marker.
  virtual bool Ignores(const Engine::GameObject& item) const = 0;
  bool IsActive() const { return IsLive() && IsActiveAndEnabled(); }
  Engine::RectTransform* Rect();

 private:
  void UpdateItem(Engine::GameObject& item) const;

  int axis;
  Engine::Ref<Engine::RectTransform> m_Rect;
  Engine::DrivenRectTransformTracker m_Tracker;
  std::map<const Engine::Object*, float> childSizes;  // each child's actual size seen last
  bool aligning = false;
};

}  // namespace StageTools::UI
