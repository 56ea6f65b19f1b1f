/*
 * Puts typed in-memory caches in front of the engine's stored settings. Reads fill a cache once
 * per key and world, and setters write both the cache and the store, so the two agree as long as
 * keys under the prefix are changed through this class. The language is checked when the caches
 * are created and again in SetLocale, which also switches the active locale.
 */
#include "stagetools/core/Settings.h"

#include <algorithm>
#include <map>

#include "platform/engine/Log.h"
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
const std::string kDefaultLocale = "cs";

// Plain ASCII ranges, so the result does not depend on the C locale and accented letters do not
// count.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A language code: 2 to 8 letters, optionally '-' or '_' and a region of 2 to 8 letters or
// 3 digits ("cs", "en-GB", "es_419").
bool IsLanguageCode(const std::string& code) {
  // Cuts at the first separator: "en-GB" gives "en" and "GB", and a code without one is taken
  // whole. The region may hold no further separator, so "zh-Hant-TW" is refused, as is "en-" with
  // its empty region.
  const std::size_t separator = code.find_first_of("-_");
  const std::string language = code.substr(0, separator);
  if (language.size() < 2 || language.size() > 8 || !std::all_of(language.begin(), language.end(), IsLetter)) {
    return false;
  }
  if (separator == std::string::npos) return true;
  const std::string region = code.substr(separator + 1);
  return (region.size() >= 2 && region.size() <= 8 && std::all_of(region.begin(), region.end(), IsLetter)) ||
         (region.size() == 3 && std::all_of(region.begin(), region.end(), IsDigit));
}

std::string StoredLocale() {
  const std::string stored = Engine::StoredSettings::GetString(kPrefix + "Locale", kDefaultLocale);
  if (IsLanguageCode(stored)) return stored;
  Engine::Log::Warning("Stored language \"" + stored + "\" is not a language code; using \"" + kDefaultLocale + "\"");
  return kDefaultLocale;
}

Caches& Data() {
  static PerWorld<Caches> state;
  if (state.Stale()) {
    Caches& c = state.Reset();
    // Seeded at once so that reads of this key find the checked value in the cache instead of
    // fetching the raw stored one.
    c.stringData["Locale"] = StoredLocale();
  }
  return state.Get();
}

template <class T, class Read>
T Cached(std::map<std::string, T>& cache, const std::string& key, Read read) {
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // The default for an absent key is cached as well, so a value written to the store by other
  // means is not noticed in this world.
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

// Flags share the integer cache and store, so GetInt and GetBool on one key see the same value.
bool Settings::GetBool(const std::string& key) { return GetInt(key) == 1; }
void Settings::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

std::string Settings::Locale() { return GetString("Locale"); }

void Settings::SetLocale(const std::string& value) {
  if (!IsLanguageCode(value)) {
    Engine::Log::Warning("Language \"" + value + "\" is not a language code; the language stays \"" + Locale() + "\"");
    return;
  }
  // Stored first, because the switch below may notify listeners, and those asking for the
  // settings' language should get the new one.
  SetString("Locale", value);
  // The qualifier is needed: inside this class, plain Locale means the member function.
  Core::Locale::SetCurrentLocale(value);
}

void Settings::ForceSave() { Engine::StoredSettings::Save(); }

}  // namespace StageTools::Core
