#pragma once
// The order and initial visibility of a scene's filter layers.
// Content: {"type": "FilterConfig", "options": [{"caption": "Vedení 22 kV", "visible": true}, ...]}
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace Game {

struct FilterConfigOption {
  std::string caption;
  bool visible = true;
  static void DeclareFields(Engine::FieldListT<FilterConfigOption>& fields);
};

class FilterConfig : public Engine::Component {
 public:
  // Appends a visible option unless one with that caption exists.
  void AddFilter(const std::string& caption);
  // Adds the caption of every active filter object of the scene.
  void FindFilters();
  static void DeclareFields(Engine::FieldList& fields);

  std::vector<FilterConfigOption> options;
};

}  // namespace Game
