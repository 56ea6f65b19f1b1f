#pragma once
// The reveal panel of the tablet menu: it opens from the chosen button, first widening to
// the right edge (0.5 s), then growing to the full height while its top moves to the top
// edge (0.3 s); closing runs the two phases backwards. The panel is anchored at the top left
// of its parent.
#include <optional>

#include "platform/engine/Component.h"
#include "stagetools/easing/Tweens.h"

namespace Engine {
class RectTransform;
}

namespace Game {

class MenuAnimatedContent : public Engine::Component {
 public:
  static constexpr float WidthTime = 0.5f;
  static constexpr float HeightTime = 0.3f;
  static constexpr float OpenTime = 0.8f;  // WidthTime + HeightTime
  static constexpr float CloseTime = 0.8f;
  static constexpr float BarHeight = 48;  // the height of a button

  void Open(float positionX, float positionY, float delay);
  void Close(float positionX, float positionY);
  void Show();
  void Hide();
  void ResetEasingAndShow();

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::RectTransform* Rect();
  Engine::RectTransform* ParentRect();
  void DropEasings();
  void Place(float x, float y, float width, float height);
  // Applies a height-phase value v: height targetHeight * v + 48, top at targetYPosition * (1 - v).
  void ApplyHeight(float v);

  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Ref<Engine::RectTransform> parentRectTransform;
  std::optional<StageTools::Easing::FloatEasing> openWidthEasing;
  std::optional<StageTools::Easing::FloatEasing> openHeightEasing;
  std::optional<StageTools::Easing::FloatEasing> closeWidthEasing;
  std::optional<StageTools::Easing::FloatEasing> closeHeightEasing;
  float targetHeight = 0;
  float targetYPosition = 0;
};

}  // namespace Game
