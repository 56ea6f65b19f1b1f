// libFuzzer target for the XML loaders of the content: the first input byte picks the
// content mapping (written into a content folder of its own and read by the application's
// loader), the configuration or the locale (their key/value reader and typed values), or a
// content configuration file (as the content manager reads it, given to the text content);
// the rest is the file.
// Built and run by scripts/fuzz.sh; not part of the normal build.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzWorld.h"
#include "app/AppData.h"
#include "app/content/TextContent.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Xml.h"
#include "stagetools/core/KeyValueXml.h"
#include "stagetools/core/Locale.h"
#include "stagetools/core/ValueParsing.h"

using StageTools::Core::Locale;

namespace {

Fuzz::FuzzWorld& Instance() {
  static Fuzz::FuzzWorld world(false);
  return world;
}

void ContentMapping(const std::string& text) {
  Instance().Write("Content/ContentMapping.xml", text);
  Game::AppData data;
  for (const char* id : {"MainMenu", "Krajina", "Elektrarny"}) (void)data.GetContentMappingsForId(id);
}

// The configuration's and the locale's reader, their typed values, and the normalisation of
// the locale's texts.
void KeyValues(const std::string& text, const char* root) {
  std::map<std::string, std::string> entries;
  std::string failure;
  (void)StageTools::Core::ReadKeyValueXml(text, root, entries, failure);
  for (const auto& entry : entries) {
    (void)StageTools::Core::ParsedInt(entries, entry.first, "fuzz");
    (void)StageTools::Core::ParsedFloat(entries, entry.first, "fuzz");
    (void)StageTools::Core::ParsedBool(entries, entry.first, "fuzz");
    (void)Locale::NormaliseHtml(entry.second);
  }
}

// A content configuration as the content manager reads it, given to the text content.
void ContentConfiguration(const std::string& text) {
  Engine::XmlError error;
  auto document = Engine::XmlDocument::Parse(text, &error);
  if (!document) return;
  const auto roots = document->Select("./Content");
  if (roots.empty() || !roots.front().Attribute("Class")) return;
  Engine::GameObject* object = Engine::GameObject::Create("Content");
  object->AddComponent<Game::TextContent>()->Init(std::any(*document));
  Engine::DestroyImmediate(object);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Instance();
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] & 3) {
    case 0: ContentMapping(text); break;
    case 1: KeyValues(text, "Config"); break;
    case 2: KeyValues(text, "Locale"); break;
    default: ContentConfiguration(text); break;
  }
  return 0;
}
