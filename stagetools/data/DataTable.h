#pragma once
// An ordered list of rows with filtering by key/value pairs, saved to and loaded from XML:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <DataTable>
//       <DataRow>
//           <Key>name</Key>
//           <Value>Jan</Value>
//       </DataRow>
//   </DataTable>
//
// Loading reads every DataRow element under the root DataTable and takes its child elements
// in pairs (key, value) whatever their names. Failures are logged, kept in
// LastErrorMessage() and leave the table empty; nothing is thrown.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stagetools/data/DataRow.h"

namespace StageTools::Data {

class DataTable {
 public:
  DataTable() = default;
  virtual ~DataTable() = default;

  virtual std::int32_t RowCount() const;
  // The row, or none when index is outside 0 .. RowCount() - 1.
  virtual std::shared_ptr<DataRow> GetRow(std::int32_t index) const;
  virtual std::shared_ptr<DataRow> operator[](std::int32_t index) const;
  // data is read as pairs key, value, ... (a last key without a value is compared with the
  // empty string). The rows, in table order, that contain every key with exactly
  // (case-sensitively) its value; all rows for an empty data.
  virtual std::vector<std::shared_ptr<DataRow>> GetRowsWhere(const std::vector<std::string>& data) const;
  // Removes the rows GetRowsWhere(data) gives; returns their number.
  virtual std::int32_t RemoveRowsWhere(const std::vector<std::string>& data);
  // Removes the first occurrence of that row object; returns whether there was one.
  virtual bool RemoveRow(const std::shared_ptr<DataRow>& row);
  // Appends the row (a null row is ignored).
  virtual void AddRow(std::shared_ptr<DataRow> row);

  // The table as text (XML here).
  virtual std::string Serialize() const;
  // Replaces the rows by those of the text; false (and no rows) on a malformed text.
  virtual bool Deserialize(std::string_view serialized);
  // Writes Serialize() to the file as UTF-8 with a byte-order mark.
  virtual bool SerializeToFile(const std::string& path);
  // Replaces the rows by those of the file's text (a byte-order mark is skipped).
  virtual bool DeserializeFromFile(const std::string& path);

  const std::string& LastErrorMessage() const { return lastErrorMessage; }

 protected:
  // Logs the failure as "StageTools [DataTable.<method>]: <error>" and keeps error.
  void Fail(std::string_view method, std::string error);

  std::vector<std::shared_ptr<DataRow>> rows;
  std::string lastErrorMessage;
};

}  // namespace StageTools::Data
