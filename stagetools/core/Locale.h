#pragma once
// Localised texts of the current language from "Locale/<language>", and longer texts from
// "Locale/<language>/<key>" normalised for display.
#include <string>

namespace StageTools::Core {

class Locale {
 public:
  // The language; taken from the settings ("cs" by default) on first use.
  static std::string CurrentLocale();
  // A different language reloads the texts and raises GlobalEvents::LocaleChanged.
  static void SetCurrentLocale(const std::string& value);
  // The text, or "[" + key + "]" when the key is absent.
  static std::string GetString(const std::string& key);
  static float GetFloat(const std::string& key);
  static int GetInt(const std::string& key);
  static bool GetBool(const std::string& key);
  // The normalised text of the file "Locale/<language>/<key>"; "" when there is none.
  static std::string GetHtml(const std::string& key);
  // White-space runs to one space, <br> forms to line feeds, one leading space per line
  // dropped, both ends trimmed.
  static std::string NormaliseHtml(const std::string& text);
};

}  // namespace StageTools::Core
