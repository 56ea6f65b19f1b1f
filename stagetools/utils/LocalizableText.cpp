/*
 * A scene component that shows the string found under its key. The key is exposed through
 * DeclareFields and has to be set before Awake runs; a later ApplyLocalization looks it up again.
 */
#include "stagetools/utils/LocalizableText.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "stagetools/core/Locale.h"

namespace StageTools::Utils {

PROUD_REGISTER_COMPONENT(StageTools::Utils::LocalizableText, "LocalizableText")

void LocalizableText::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("key", &LocalizableText::key);
}

void LocalizableText::ApplyLocalization() {
  // On an object without a Text component nothing happens, and the key is not looked up.
  if (auto* text = GetComponent<Engine::Text>()) text->SetText(Core::Locale::GetString(key));
}

}  // namespace StageTools::Utils
