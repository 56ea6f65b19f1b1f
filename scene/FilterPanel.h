#pragma once
// The layer filter panel: slides in from the right edge with a switch button per layer of the
// loaded scene. The shell calls InitLayers() on the current panel after every scene load.
// Content: {"type": "FilterPanel", "filterPanelButton": "./FilterButton", "content": "./FilterPanel/Content",
//           "switchButtonTemplate": "./FilterPanel/Content/SwitchButton"}; the panel listens to the
// open button's clicks itself.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "stagetools/easing/Tweens.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Game {

class FilterObject;
class FilterSwitchButton;

class FilterPanel : public Engine::Component {
 public:
  static constexpr float SlideSeconds = 0.3f;

  static FilterPanel* Current();
  static bool& FilterPanelOpened();
  static void HideCaption(const std::string& caption);
  static void ShowCaption(const std::string& caption);
  static bool IsCaptionHidden(const std::string& caption);

  void InitLayers();
  void Open();
  void Close();
  void FilterButtonClickHandler();
  FilterSwitchButton* CreateSwitchButton(const std::string& caption, const std::vector<FilterObject*>& objects,
                                         bool isOn);
  bool Opened() const { return opened; }

  void Awake() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::GameObject> filterPanelButton;
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<FilterSwitchButton> switchButtonTemplate;

  bool opened = false;
  Engine::Ref<Engine::RectTransform> rectTransform;
  std::optional<StageTools::Easing::Vector2Easing> animationEasing;
  bool closing = false;

 private:
  static std::set<std::string>& HiddenCaptions();
  void SlideTo(float x);
  float Width() const;
};

}  // namespace Game
