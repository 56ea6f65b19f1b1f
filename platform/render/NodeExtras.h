#pragma once
// The application data a model file attaches to one of its nodes (a glTF node's "extras"),
// kept as JSON text so that it is copied with the object. Content form:
// {"type": "NodeExtras", "json": "{\"voltage\": 400}"}.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace Engine {

class NodeExtras : public Component {
 public:
  const std::string& Text() const { return json; }
  void SetText(std::string value) { json = std::move(value); }
  // The parsed data; null when the text is not JSON.
  Json Value() const;

  static void DeclareFields(FieldList& fields);

 private:
  std::string json;
};

}  // namespace Engine
