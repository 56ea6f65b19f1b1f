#pragma once
// A record of string values by key. Typed reads parse the value on access.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace StageTools::Data {

class DataRow {
 public:
  virtual ~DataRow() = default;

  // The value for key, or the empty string when the row has none.
  virtual std::string operator[](std::string_view key) const = 0;
  virtual void SetItem(std::string_view key, std::string value) = 0;
  virtual bool ContainsKey(std::string_view key) const = 0;
  // A new list of the row's keys.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::int32_t Count() const = 0;

  // Typed reads: defaultValue when the row does not contain key; otherwise the parsed value,
  // or none when the value does not parse (the default is not used then). Numbers are read
  // in the current culture's format (decimal point, see NumberParse.h), booleans as "true"
  // or "false" in any letter case with surrounding white space ignored.
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  std::optional<float> GetFloat(std::string_view key, float defaultValue) const;
  std::optional<double> GetDouble(std::string_view key, double defaultValue) const;
  std::optional<std::int32_t> GetInt(std::string_view key, std::int32_t defaultValue) const;
  std::optional<bool> GetBool(std::string_view key, bool defaultValue) const;
};

}  // namespace StageTools::Data
