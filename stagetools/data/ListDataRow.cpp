/*
 * Resolves a key to a column index through the shared mapping, then reads or writes this row's own
 * value list at that index. Reads, writes and ContainsKey all use IndexOf, so they agree on which
 * keys exist.
 */
#include "stagetools/data/ListDataRow.h"

namespace StageTools::Data {

// A null mapping is replaced by an empty one, so the other methods can dereference it without a
// test.
ListDataRow::ListDataRow(std::shared_ptr<const KeyToIndexMapping> mapping, std::vector<std::string> values)
    : keyToIndexMapping(mapping ? std::move(mapping) : std::make_shared<const KeyToIndexMapping>()),
      list(std::move(values)) {
  if (list.size() < keyToIndexMapping->Size()) list.resize(keyToIndexMapping->Size());
}

std::int32_t ListDataRow::IndexOf(std::string_view key) const {
  const std::int32_t* index = keyToIndexMapping->Find(key);
  // The mapping knows nothing of this row's length, so an index past the values counts as an
  // unknown key.
  return (index && *index >= 0 && static_cast<std::size_t>(*index) < list.size()) ? *index : -1;
}

std::string ListDataRow::operator[](std::string_view key) const {
  const std::int32_t index = IndexOf(key);
  return index < 0 ? std::string() : list[static_cast<std::size_t>(index)];
}

void ListDataRow::SetItem(std::string_view key, std::string value) {
  const std::int32_t index = IndexOf(key);
  if (index >= 0) list[static_cast<std::size_t>(index)] = std::move(value);
}

bool ListDataRow::ContainsKey(std::string_view key) const { return IndexOf(key) >= 0; }

std::vector<std::string> ListDataRow::Keys() const { return keyToIndexMapping->Keys(); }

// May differ from the number of keys: four values under two columns give 4.
std::int32_t ListDataRow::Count() const { return static_cast<std::int32_t>(list.size()); }

}  // namespace StageTools::Data
