/*
 * Keeps one key/value map per engine world and answers typed reads from it. Every getter goes
 * through Dictionary, which loads the resource when the world has changed since the last load;
 * number and flag parsing is left to the shared helpers.
 */
#include "stagetools/core/Config.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "stagetools/core/KeyValueXml.h"
#include "stagetools/core/PerWorld.h"
#include "stagetools/core/ValueParsing.h"

namespace StageTools::Core {
namespace {
PerWorld<std::map<std::string, std::string>>& State() {
  static PerWorld<std::map<std::string, std::string>> state;
  return state;
}
}  // namespace

const std::map<std::string, std::string>& Config::Dictionary() {
  if (State().Stale()) InitDictionary();
  return State().Get();
}

void Config::InitDictionary() {
  // Reset marks the current world as loaded before the text is read, so a failed load is logged
  // once and not retried on each lookup; keys then read as absent.
  auto& dictionary = State().Reset();
  const auto text = Engine::Resources::LoadText("Config/" + configFile);
  if (!text) {
    Engine::Log::Error("Nelze nacist konfiguraci z: " + configFile);
    return;
  }
  std::string failure;
  if (!ReadKeyValueXml(*text, "Config", dictionary, failure))
    Engine::Log::Error("Chyba nacitani konfigurace: " + configFile + " (" + failure + ")");
}

std::string Config::GetString(const std::string& key) {
  const auto& d = Dictionary();
  auto it = d.find(key);
  return it == d.end() ? std::string() : it->second;
}

float Config::GetFloat(const std::string& key) { return ParsedFloat(Dictionary(), key, "Config.GetFloat"); }
int Config::GetInt(const std::string& key) { return ParsedInt(Dictionary(), key, "Config.GetInt"); }
bool Config::GetBool(const std::string& key) { return ParsedBool(Dictionary(), key, "Config.GetBool"); }

}  // namespace StageTools::Core
