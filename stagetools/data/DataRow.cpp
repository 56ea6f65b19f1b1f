/*
 * Builds the typed reads on two virtual methods: ContainsKey decides between default and stored
 * value, and operator[] then supplies the text to parse. A row type that implements those two gets
 * all typed reads without further code.
 */
#include "stagetools/data/DataRow.h"

#include "stagetools/utils/NumberParse.h"

namespace StageTools::Data {

std::string DataRow::GetString(std::string_view key, std::string_view defaultValue) const {
  // Presence is tested rather than an empty result, because operator[] gives the empty string both
  // for a missing key and for a stored empty value.
  return ContainsKey(key) ? (*this)[key] : std::string(defaultValue);
}

std::optional<float> DataRow::GetFloat(std::string_view key, float defaultValue) const {
  return ContainsKey(key) ? Utils::ParseFloat((*this)[key]) : defaultValue;
}

std::optional<double> DataRow::GetDouble(std::string_view key, double defaultValue) const {
  return ContainsKey(key) ? Utils::ParseDouble((*this)[key]) : defaultValue;
}

std::optional<std::int32_t> DataRow::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return ContainsKey(key) ? Utils::ParseInt32((*this)[key]) : defaultValue;
}

std::optional<bool> DataRow::GetBool(std::string_view key, bool defaultValue) const {
  return ContainsKey(key) ? Utils::ParseBool((*this)[key]) : defaultValue;
}

}  // namespace StageTools::Data
