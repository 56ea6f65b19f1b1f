/*
 * Holds an ordered list of filter options, read from scene content or filled from the captions of
 * the scene's filter objects.
 */
#include "scene/FilterConfig.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "scene/FilterObject.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::FilterConfig, "FilterConfig")

void FilterConfigOption::DeclareFields(Engine::FieldListT<FilterConfigOption>& f) {
  f.Add("caption", &FilterConfigOption::caption);
  f.Add("visible", &FilterConfigOption::visible);
}

void FilterConfig::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("options", &FilterConfig::options);
}

void FilterConfig::AddFilter(const std::string& caption) {
  // Captions are compared exactly, so a difference in case or spacing makes a new option. A known
  // caption keeps its place and visibility, which makes repeated calls harmless.
  const bool known = std::any_of(options.begin(), options.end(),
                                 [&caption](const FilterConfigOption& option) { return option.caption == caption; });
  if (!known) options.push_back({caption, true});
}

void FilterConfig::FindFilters() {
  for (const FilterObject* object : Engine::FindObjectsOfType<FilterObject>()) AddFilter(object->caption);
}

}  // namespace Game
