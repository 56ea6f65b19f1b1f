#pragma once
// A tab of a TabBar, next to a toggle. At creation it joins the toggle group found on its
// ancestors and listens to its toggle; a toggle switched on by the user makes the nearest bar
// above select this tab. The bar drives its anchors, pivot (all 0.5), size and position.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
class Toggle;
}

namespace StageTools::UI::Navigation {

class TabBarButton : public Engine::Component {
 public:
  virtual void Align(const Engine::Vector2& position, const Engine::Vector2& size);
  // Sets the toggle's state with the change handler locked (the bar hears nothing).
  virtual void SetOn(bool on);
  void ValueChangedHadler(bool isOn);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  static void DeclareFields(Engine::FieldList& fields);

  std::string buttonId;

 private:
  Engine::RectTransform* Rect();

  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::DrivenRectTransformTracker drivenProperties;
  Engine::Ref<Engine::Toggle> toggle;
  bool handlerLocked = false;
};

}  // namespace StageTools::UI::Navigation
