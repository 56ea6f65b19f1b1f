#pragma once
// Sizes a content rectangle to its container's actual size at a fixed aspect ratio (width /
// height): Cover fills the container (the content may stick out), Fit fits inside it. It
// aligns when enabled, when the container's size changes and on UpdateLayout / SetDirty
// (while active); disabling marks the layout for rebuilding.
#include "platform/ui/RectTransform.h"
#include "stagetools/ui/layout/RectTransformView.h"

namespace StageTools::UI {

class AdaptableContentLayout : public RectTransformView, public Engine::IRectTransformListener {
 public:
  // Does nothing in the base.
  virtual void AlignLayout() {}
  void UpdateLayout() {
    if (IsActive()) AlignLayout();
  }
  void SetDirty() { UpdateLayout(); }

  void OnEnable() override { AlignLayout(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { AlignLayout(); }
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::RectTransform> content;
};

class CoverContentLayout : public AdaptableContentLayout {
 public:
  void AlignLayout() override;
  static void DeclareFields(Engine::FieldList& fields);
  float contentSizeRatio = 0;
};

class FitContentLayout : public AdaptableContentLayout {
 public:
  void AlignLayout() override;
  static void DeclareFields(Engine::FieldList& fields);
  float contentSizeRatio = 0;
};

}  // namespace StageTools::UI
