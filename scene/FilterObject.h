#pragma once
// A scene object that belongs to a layer of the filter panel, and the marker of the button
// that opens the panel.
// Content: {"type": "FilterObject", "caption": "Podzemní vedení"}, {"type": "FilterButton"}
#include <string>

#include "platform/engine/Component.h"

namespace Game {

class FilterObject : public Engine::Component {
 public:
  static void DeclareFields(Engine::FieldList& fields);

  std::string caption;
};

class FilterButton : public Engine::Component {
 public:
  // Hides the scene's filter button when it is active and enabled and returns it (to be shown
  // again by the caller); none otherwise.
  static FilterButton* HideActive();
  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game
