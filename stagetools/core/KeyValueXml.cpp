/*
 * Flattens the direct children of an XML root into a string map, stopping at the first problem.
 */
#include "stagetools/core/KeyValueXml.h"

#include "platform/services/Xml.h"

namespace StageTools::Core {

bool ReadKeyValueXml(const std::string& text, const std::string& rootName, std::map<std::string, std::string>& entries,
                     std::string& failure) {
  Engine::XmlError error;
  auto document = Engine::XmlDocument::Parse(text, &error);
  if (!document) {
    failure = error.description;
    return false;
  }
  const Engine::XmlElement root = document->Root();
  if (!root || root.Name() != rootName) return true;
  for (const auto& element : root.Children()) {
    const std::string key = element.Name();
    // The check covers the whole map, so a key the caller had already put there counts as a
    // duplicate too.
    if (entries.count(key)) {
      failure = "duplicate key " + key;
      return false;
    }
    entries[key] = element.InnerText();
  }
  return true;
}

}  // namespace StageTools::Core
