/*
 * Keeps the text as it is and parses it anew on each Value call, without exceptions, turning a
 * failed parse into null.
 */
#include "platform/render/NodeExtras.h"

#include "platform/engine/ComponentRegistry.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::NodeExtras, "NodeExtras")

Json NodeExtras::Value() const {
  Json parsed = Json::parse(json, nullptr, false);
  return parsed.is_discarded() ? Json() : parsed;
}

void NodeExtras::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("json", &NodeExtras::json);
}

}  // namespace Engine
