#pragma once
// Persistent user settings on the engine's stored settings, under the prefix "Settings.",
// with in-memory caches filled on first read and updated by the setters.
#include <string>

namespace StageTools::Core {

class Settings {
 public:
  static std::string GetString(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static float GetFloat(const std::string& key);
  static void SetFloat(const std::string& key, float value);
  static int GetInt(const std::string& key);
  static void SetInt(const std::string& key, int value);
  // True when the integer stored under the key is 1.
  static bool GetBool(const std::string& key);
  static void SetBool(const std::string& key, bool value);
  // The current language, "cs" when nothing is stored or the stored value is not a language
  // code (letters, optionally a region: "en", "en-GB"); it names files. Setting it also
  // switches the locale; a value that is not a language code is refused with a warning.
  static std::string Locale();
  static void SetLocale(const std::string& value);
  // Writes the stored settings to persistent storage now.
  static void ForceSave();
};

}  // namespace StageTools::Core
