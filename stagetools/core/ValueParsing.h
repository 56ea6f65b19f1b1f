#pragma once
// Typed reads of the text values of the configuration and the locale.
#include <map>
#include <string>

namespace StageTools::Core {

// The value parsed, or 0 / false when the key is absent. A present value that does not parse
// is logged as an error naming the source and the key, and reads as 0 / false.
float ParsedFloat(const std::map<std::string, std::string>& values, const std::string& key, const char* source);
int ParsedInt(const std::map<std::string, std::string>& values, const std::string& key, const char* source);
bool ParsedBool(const std::map<std::string, std::string>& values, const std::string& key, const char* source);

}  // namespace StageTools::Core
