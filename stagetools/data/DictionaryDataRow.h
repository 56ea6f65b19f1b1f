#pragma once
// A row that keeps its own keys, in the order they were first set.
#include <span>

#include "stagetools/data/DataRow.h"
#include "stagetools/data/InsertionOrderedMap.h"

namespace StageTools::Data {

class DictionaryDataRow : public DataRow {
 public:
  DictionaryDataRow() = default;
  // Pairs key, value, key, value, ...; a last key without a value gets the empty string.
  explicit DictionaryDataRow(const std::vector<std::string>& data);
  // Each key gets the value at the same index, or the empty string when values is shorter.
  DictionaryDataRow(const std::vector<std::string>& keys, const std::vector<std::string>& values);
  // Each key gets the value at the same index; keys beyond the end of values are left out.
  static DictionaryDataRow FromArrays(std::span<const std::string> keys, std::span<const std::string> values);

  std::string operator[](std::string_view key) const override;
  // Adds the key or overwrites its value.
  void SetItem(std::string_view key, std::string value) override;
  bool ContainsKey(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  std::int32_t Count() const override;

 private:
  InsertionOrderedMap<std::string> dictionary;
};

}  // namespace StageTools::Data
