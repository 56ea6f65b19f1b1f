#pragma once
// The switch of one filter layer: its caption in capitals, and its objects shown while it is
// on; off dims the caption and the icon and hides the layer's labels.
// Content: {"type": "FilterSwitchButton", "text": "./Text", "icon": "./Icon"} with a Button
// sending "ClickHandler".
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class FilterObject;

class FilterSwitchButton : public Engine::Component {
 public:
  FilterSwitchButton();
  void Init(const std::string& layerCaption, const std::vector<FilterObject*>& layerObjects, bool startOn);
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void ClickHandler() { SetIsOn(!isOn); }
  const std::string& Caption() const { return caption; }
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::Image> icon;

  bool isOn = true;
  std::vector<Engine::Ref<FilterObject>> objects;
  std::string caption;
};

}  // namespace Game
