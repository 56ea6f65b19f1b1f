/*
 * Turns text values from a map into numbers and flags. One template does the lookup, the parsing
 * and the fallback, and three thin wrappers supply the type and the parser.
 */
#include "stagetools/core/ValueParsing.h"

#include "platform/engine/Log.h"
#include "stagetools/utils/NumberParse.h"

namespace StageTools::Core {
namespace {

template <class T, class Parse>
T Parsed(const std::map<std::string, std::string>& values, const std::string& key, const char* source, Parse parse) {
  auto it = values.find(key);
  if (it == values.end()) return T{};
  // Tests whether the parser produced a value, not what it is, so a parsed 0 or false is returned
  // without an error being logged.
  if (auto value = parse(it->second)) return *value;
  Engine::Log::Error(std::string("StageTools [") + source + "]: value of " + key + " is not valid: " + it->second);
  return T{};
}

}  // namespace

float ParsedFloat(const std::map<std::string, std::string>& values, const std::string& key, const char* source) {
  return Parsed<float>(values, key, source, [](const std::string& t) { return Utils::ParseFloat(t); });
}

int ParsedInt(const std::map<std::string, std::string>& values, const std::string& key, const char* source) {
  return Parsed<int>(values, key, source, [](const std::string& t) { return Utils::ParseInt32(t); });
}

bool ParsedBool(const std::map<std::string, std::string>& values, const std::string& key, const char* source) {
  return Parsed<bool>(values, key, source, [](const std::string& t) { return Utils::ParseBool(t); });
}

}  // namespace StageTools::Core
