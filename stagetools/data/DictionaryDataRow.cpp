/*
 * Stores a row's values in an insertion-ordered map and forwards each operation to it. The
 * constructors and FromArrays differ only in how they pair keys with values; all go through Set,
 * so a repeated key keeps its first position and takes the last value.
 */
#include "stagetools/data/DictionaryDataRow.h"

namespace StageTools::Data {

DictionaryDataRow::DictionaryDataRow(const std::vector<std::string>& data) {
  // {"a", "1", "b"} gives a = "1" and b = "": at i = 2 there is no element 3 to read.
  for (std::size_t i = 0; i < data.size(); i += 2) dictionary.Set(data[i], i + 1 < data.size() ? data[i + 1] : "");
}

DictionaryDataRow::DictionaryDataRow(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < keys.size(); ++i) dictionary.Set(keys[i], i < values.size() ? values[i] : "");
}

DictionaryDataRow DictionaryDataRow::FromArrays(std::span<const std::string> keys, std::span<const std::string> values) {
  DictionaryDataRow row;
  // Stops at the shorter list: three different keys with two values give two entries, where the
  // constructor above gives three, the last one empty.
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) row.dictionary.Set(keys[i], values[i]);
  return row;
}

std::string DictionaryDataRow::operator[](std::string_view key) const {
  const std::string* value = dictionary.Find(key);
  return value ? *value : std::string();
}

void DictionaryDataRow::SetItem(std::string_view key, std::string value) { dictionary.Set(key, std::move(value)); }

bool DictionaryDataRow::ContainsKey(std::string_view key) const { return dictionary.Contains(key); }

std::vector<std::string> DictionaryDataRow::Keys() const { return dictionary.Keys(); }

std::int32_t DictionaryDataRow::Count() const { return static_cast<std::int32_t>(dictionary.Size()); }

}  // namespace StageTools::Data
