#include "stagetools/core/Settings.h"

#include <map>

#include "platform/engine/StoredSettings.h"
#include "stagetools/core/Locale.h"
#include "stagetools/core/PerWorld.h"

namespace StageTools::Core {
namespace {

struct Caches {
  std::map<std::string, std::string> stringData;
  std::map<std::string, float> floatData;
  std::map<std::string, int> intData;
};

const std::string kPrefix = "Settings.";

Caches& Data() {
  static PerWorld<Caches> state;
  if (state.Stale()) {
    Caches& c = state.Reset();
    c.stringData["Locale"] = Engine::StoredSettings::GetString(kPrefix + "Locale", "cs");
  }
  return state.Get();
}

template <class T, class Read>
T Cached(std::map<std::string, T>& cache, const std::string& key, Read read) {
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  return cache[key] = read(kPrefix + key);
}

}  // namespace

std::string Settings::GetString(const std::string& key) {
  return Cached(Data().stringData, key, [](const std::string& k) { return Engine::StoredSettings::GetString(k, ""); });
}

void Settings::SetString(const std::string& key, const std::string& value) {
  Data().stringData[key] = value;
  Engine::StoredSettings::SetString(kPrefix + key, value);
}

float Settings::GetFloat(const std::string& key) {
  return Cached(Data().floatData, key, [](const std::string& k) { return Engine::StoredSettings::GetFloat(k, 0); });
}

void Settings::SetFloat(const std::string& key, float value) {
  Data().floatData[key] = value;
  Engine::StoredSettings::SetFloat(kPrefix + key, value);
}

int Settings::GetInt(const std::string& key) {
  return Cached(Data().intData, key, [](const std::string& k) { return Engine::StoredSettings::GetInt(k, 0); });
}

void Settings::SetInt(const std::string& key, int value) {
  Data().intData[key] = value;
  Engine::StoredSettings::SetInt(kPrefix + key, value);
}

bool Settings::GetBool(const std::string& key) { return GetInt(key) == 1; }
void Settings::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

std::string Settings::Locale() { return GetString("Locale"); }

void Settings::SetLocale(const std::string& value) {
  SetString("Locale", value);
  Core::Locale::SetCurrentLocale(value);
}

void Settings::ForceSave() { Engine::StoredSettings::Save(); }

}  // namespace StageTools::Core
