#pragma once
// Base UI component with its own rectangle, its parent's rectangle (none when the parent is
// no UI rectangle) and an extension over its rectangle, each looked up once and kept.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "stagetools/ui/layout/RectTransformExtension.h"

namespace StageTools::UI {

class RectTransformView : public Engine::Component {
 public:
  virtual Engine::RectTransform* RectTransform();
  virtual Engine::RectTransform* ParentRectTransform();
  virtual StageTools::UI::RectTransformExtension* RectTransformExtension();

 protected:
  // Live: enabled and active, its OnEnable delivered.
  bool IsActive() const { return IsLive() && IsActiveAndEnabled(); }

 private:
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<Engine::RectTransform> parentRect;
  bool parentLookedUp = false;
  std::unique_ptr<StageTools::UI::RectTransformExtension> extension;
};

}  // namespace StageTools::UI
