#pragma once
// Keeps its rectangle at an aspect ratio (width / height): one side follows the other, or the
// rectangle fits inside (FitInParent) or covers (EnvelopeParent) its parent, centred by
// anchors over the whole parent.
#include "platform/engine/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

class AspectRatioFitter : public Component, public ILayoutSelfController, public IRectTransformListener {
 public:
  enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

  AspectMode GetAspectMode() const { return aspectMode; }
  void SetAspectMode(AspectMode value);
  float AspectRatio() const { return aspectRatio; }
  void SetAspectRatio(float value);

  // Applies the ratio now (both passes do the same).
  void SetLayoutHorizontal() override { UpdateRect(); }
  void SetLayoutVertical() override { UpdateRect(); }

  void OnEnable() override { UpdateRect(); }
  void OnDisable() override { tracker.Clear(); }
  void OnRectTransformDimensionsChange() override { UpdateRect(); }
  void OnTransformParentChanged() override { UpdateRect(); }
  static void DeclareFields(FieldList& fields);

 private:
  void UpdateRect();

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;
  DrivenRectTransformTracker tracker;
  bool updating = false;
};

}  // namespace Engine
