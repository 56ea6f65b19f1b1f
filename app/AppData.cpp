/*
 * Turns an XML text resource into a list of read-only menu entries in file order. The constructor
 * and both load methods run the same reload, which empties the list before reading, so a failure
 * does not bring the old entries back. Entries are shared and const, so a list handed out earlier
 * stays valid after a reload.
 */
#include "app/AppData.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/services/Xml.h"
#include "stagetools/utils/NumberParse.h"

namespace Game {
namespace {

// Reads one entry; false with the reason when a required attribute is missing or Childs is
// not a boolean.
bool ReadEntry(const Engine::XmlElement& element, std::size_t index, ContentMapping& entry, std::string& failure) {
  // Stores the reason for the caller to log. Entries are counted from 1 there, so index 0 is
  // reported as "entry 1".
  const auto required = [&](const char* name, std::string& out) {
    auto value = element.Attribute(name);
    if (!value) {
      failure = "entry " + std::to_string(index + 1) + " has no attribute " + name;
      return false;
    }
    out = *value;
    return true;
  };
  // The || stops at the first missing attribute, so the message names Id when both are absent.
  if (!required("Id", entry.Id) || !required("ButtonType", entry.ButtonType)) return false;
  // These attributes are optional; an absent one leaves its string empty.
  const std::pair<const char*, std::string*> texts[] = {
      {"ConfigFile", &entry.ConfigFile}, {"ContentClass", &entry.ContentClass}, {"Url", &entry.Url},
      {"VeskUrl", &entry.VeskUrl},       {"Title", &entry.Title},               {"Icon", &entry.Icon},
      {"Color", &entry.Color}};
  for (const auto& [name, target] : texts)
    if (auto value = element.Attribute(name)) *target = *value;
  if (auto childs = element.Attribute("Childs")) {
    auto parsed = StageTools::Utils::ParseBool(*childs);
    if (!parsed) {
      failure = "entry " + std::to_string(index + 1) + " has an invalid Childs value '" + *childs + "'";
      return false;
    }
    entry.Childs = *parsed;
  }
  return true;
}

}  // namespace

AppData::AppData() { LoadContentMappings(); }

void AppData::LoadData() { LoadContentMappings(); }

void AppData::LoadContentMappings() {
  contentMappings.clear();
  const auto text = Engine::Resources::LoadText(ContentMappingConfigFile);
  if (!text) {
    Engine::Log::Error("Nelze nacist konfiguraci z: " + ContentMappingConfigFile);
    return;
  }
  Engine::XmlError error;
  auto document = Engine::XmlDocument::Parse(*text, &error);
  std::string failure = document ? "" : error.description;
  if (document) {
    const auto entries = document->Select("./ContentMapping/ContentMapping");
    for (std::size_t i = 0; i < entries.size(); ++i) {
      ContentMapping entry;
      // Reading stops at the first bad entry but keeps those before it: if the third is faulty,
      // the list holds two.
      if (!ReadEntry(entries[i], i, entry, failure)) break;
      contentMappings.push_back(std::make_shared<const ContentMapping>(std::move(entry)));
    }
  }
  if (!failure.empty())
    Engine::Log::Error("Chyba nacitani konfigurace: " + ContentMappingConfigFile + " (" + failure + ")");
}

// Several entries may share an id, one for each button; an unknown id gives an empty list.
std::vector<std::shared_ptr<const ContentMapping>> AppData::GetContentMappingsForId(const std::string& contentId) const {
  std::vector<std::shared_ptr<const ContentMapping>> out;
  for (const auto& entry : contentMappings)
    if (entry->Id == contentId) out.push_back(entry);
  return out;
}

}  // namespace Game
