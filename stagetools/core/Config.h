#pragma once
// Read-only configuration from the application resource "Config/Config", loaded on first use.
#include <map>
#include <string>

namespace StageTools::Core {

class Config {
 public:
  static inline const std::string configFile = "Config";

  // "" when the key is absent.
  static std::string GetString(const std::string& key);
  // 0 / false when absent; a value that does not parse is logged as an error and reads as
  // 0 / false.
  static float GetFloat(const std::string& key);
  static int GetInt(const std::string& key);
  static bool GetBool(const std::string& key);

 private:
  static const std::map<std::string, std::string>& Dictionary();
  static void InitDictionary();
};

}  // namespace StageTools::Core
