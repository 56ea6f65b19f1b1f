#pragma once
// A row of values by column index; the column names and their indexes are shared with the
// table that owns the row.
#include <memory>

#include "stagetools/data/DataRow.h"
#include "stagetools/data/InsertionOrderedMap.h"

namespace StageTools::Data {

// Column name to column index, in the order the names first appeared.
using KeyToIndexMapping = InsertionOrderedMap<std::int32_t>;

class ListDataRow : public DataRow {
 public:
  // Copies values, then appends empty strings until there is one value per mapped column.
  ListDataRow(std::shared_ptr<const KeyToIndexMapping> keyToIndexMapping, std::vector<std::string> values);

  // The value at the key's index; the empty string for an unknown key or an index past the values.
  std::string operator[](std::string_view key) const override;
  // Writes only for a known key whose index lies inside the values.
  void SetItem(std::string_view key, std::string value) override;
  bool ContainsKey(std::string_view key) const override;
  // The mapping's keys.
  std::vector<std::string> Keys() const override;
  // The number of values.
  std::int32_t Count() const override;

 private:
  // The value's index for key, or -1.
  std::int32_t IndexOf(std::string_view key) const;

  std::shared_ptr<const KeyToIndexMapping> keyToIndexMapping;
  std::vector<std::string> list;
};

}  // namespace StageTools::Data
