#pragma once
// A table whose rows share one ordered list of column names; its text form is CSV.
#include <memory>
#include <span>

#include "stagetools/data/DataTable.h"
#include "stagetools/data/ListDataRow.h"

namespace StageTools::Data {

class CsvDataTable : public DataTable {
 public:
  // No columns, no rows.
  CsvDataTable();
  // The columns keys in that order, no rows.
  explicit CsvDataTable(const std::vector<std::string>& keys);
  // The table of the CSV text csvFile (see ParseCsvFile).
  CsvDataTable(std::string_view csvFile, bool firstRowAsKeys, char separator, bool parseQuotes);

  using DataTable::AddRow;

  virtual const std::vector<std::string>& Keys() const;
  virtual std::int32_t ColumnCount() const;
  // The column's name, or the empty string for an index out of range.
  virtual std::string ColumnIndexToKey(std::int32_t columnIndex) const;
  // Appends a row with one value per column: the value at the same position in data, or the
  // empty string when data is shorter; values beyond the last column are dropped.
  virtual std::shared_ptr<ListDataRow> AddRow(std::span<const std::string> data);
  std::shared_ptr<ListDataRow> AddRow(const std::vector<std::string>& data) { return AddRow(std::span<const std::string>(data)); }

  // The table as CSV: the column names first when keysAsFirstRow, then one line per row
  // with the row's value for each column; lines joined by "\n", none after the last. With
  // useQuotes a cell holding a double quote or the separator is quoted. Cells with line
  // breaks are not quoted, so they do not survive a reload.
  std::string SerializeCsv(bool keysAsFirstRow, char separator, bool useQuotes) const;
  // SerializeCsv(true, ';', true).
  std::string Serialize() const override;
  // Replaces columns and rows by those of the text (first row as keys, separator ';',
  // quotes on); always true.
  bool Deserialize(std::string_view serialized) override;

  // Spreadsheet column name: bijective base 26 over A..Z, 0 gives A, 25 Z, 26 AA, 702 AAA;
  // the empty string for a negative index.
  static std::string ExcelColumnIndexToName(std::int32_t index);

 protected:
  // Replaces columns and rows by those of csvFile: lines split at "\n" and "\r\n" (a lone
  // "\r" stays in its line), lines without cells skipped, column names from the first line
  // when firstRowAsKeys or else A, B, ... for the longest line, names trimmed of white
  // space; for a duplicated name the last column wins. Short lines are padded with empty
  // values; extra values of long lines are kept but no key reaches them.
  void ParseCsvFile(std::string_view csvFile, bool firstRowAsKeys, char separator, bool parseQuotes);

  std::vector<std::string> keys;
  std::shared_ptr<KeyToIndexMapping> keyToIndexMapping;

 private:
  void SetKeys(std::vector<std::string> names);
};

}  // namespace StageTools::Data
