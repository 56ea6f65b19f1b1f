#pragma once
// A reaction wired in content: a named message sent to a scene object (with an optional text
// argument) when a control raises its event, e.g. a button's
//   "onClick": [{"target": "App", "message": "Back"}]
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace Engine {

struct MessageBinding {
  Ref<GameObject> target;
  std::string message;
  std::string argument;  // sent as a std::string when not empty, else no argument

  void Send() const;
  static void SendAll(const std::vector<MessageBinding>& bindings);
  static void DeclareFields(FieldListT<MessageBinding>& f);
};

}  // namespace Engine
