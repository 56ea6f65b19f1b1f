#pragma once
// Puts the localised text of `key` into the text element on the same scene object, once, at
// creation.
#include <string>

#include "platform/engine/Component.h"

namespace StageTools::Utils {

class LocalizableText : public Engine::Component {
 public:
  void ApplyLocalization();
  void Awake() override { ApplyLocalization(); }
  static void DeclareFields(Engine::FieldList& fields);

 private:
  std::string key;
};

}  // namespace StageTools::Utils
