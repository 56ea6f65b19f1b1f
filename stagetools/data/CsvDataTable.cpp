/*
 * Reads and writes tables as separated text, with columns addressed by key. The table and the rows
 * it creates share one key-to-index mapping, which SetKeys refills whenever the columns change.
 * Parsing replaces both rows and keys, while writing fetches each cell by key in column order.
 */
#include "stagetools/data/CsvDataTable.h"

#include <algorithm>

#include "stagetools/utils/CsvUtils.h"
#include "stagetools/utils/StringUtils.h"

namespace StageTools::Data {
namespace {

// Lines split at "\n", each without the "\r" of a "\r\n".
std::vector<std::string_view> SplitLines(std::string_view text) {
  // The views point into the given text, which must outlive them. Empty text gives one empty line,
  // and a final "\n" gives an empty last line.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

CsvDataTable::CsvDataTable() : keyToIndexMapping(std::make_shared<KeyToIndexMapping>()) {}

CsvDataTable::CsvDataTable(const std::vector<std::string>& columnKeys) : CsvDataTable() { SetKeys(columnKeys); }

CsvDataTable::CsvDataTable(std::string_view csvFile, bool firstRowAsKeys, char separator, bool parseQuotes)
    : CsvDataTable() {
  ParseCsvFile(csvFile, firstRowAsKeys, separator, parseQuotes);
}

void CsvDataTable::SetKeys(std::vector<std::string> names) {
  keys = std::move(names);
  // Refilled in place rather than replaced, because existing rows were given this same object.
  keyToIndexMapping->Clear();
  for (std::size_t i = 0; i < keys.size(); ++i) keyToIndexMapping->Set(keys[i], static_cast<std::int32_t>(i));
}

const std::vector<std::string>& CsvDataTable::Keys() const { return keys; }

std::int32_t CsvDataTable::ColumnCount() const { return static_cast<std::int32_t>(keys.size()); }

std::string CsvDataTable::ColumnIndexToKey(std::int32_t columnIndex) const {
  if (columnIndex < 0 || columnIndex >= ColumnCount()) return {};
  return keys[static_cast<std::size_t>(columnIndex)];
}

std::shared_ptr<ListDataRow> CsvDataTable::AddRow(std::span<const std::string> data) {
  // Sized by the keys, so the row always fits the columns: with three keys, two values leave the
  // third cell empty, and of five values the last two are dropped.
  std::vector<std::string> values(keys.size());
  std::copy_n(data.begin(), std::min(data.size(), values.size()), values.begin());
  auto row = std::make_shared<ListDataRow>(keyToIndexMapping, std::move(values));
  DataTable::AddRow(row);
  return row;
}

std::string CsvDataTable::SerializeCsv(bool keysAsFirstRow, char separator, bool useQuotes) const {
  std::string text;
  bool first = true;
  auto appendLine = [&](const std::vector<std::string>& cells) {
    // The line feed goes before every line but the first, so the text does not end with one.
    if (!first) text += '\n';
    first = false;
    text += Utils::CsvUtils::FormatCsvRow(cells, separator, useQuotes);
  };
  if (keysAsFirstRow) appendLine(keys);
  std::vector<std::string> cells(keys.size());
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < keys.size(); ++i) cells[i] = (*row)[keys[i]];
    appendLine(cells);
  }
  return text;
}

std::string CsvDataTable::Serialize() const { return SerializeCsv(true, ';', true); }

bool CsvDataTable::Deserialize(std::string_view serialized) {
  // The options must match those in Serialize, or its output would not be read back with the same
  // columns.
  ParseCsvFile(serialized, true, ';', true);
  return true;
}

void CsvDataTable::ParseCsvFile(std::string_view csvFile, bool firstRowAsKeys, char separator, bool parseQuotes) {
  rows.clear();
  std::vector<std::vector<std::string>> lines;
  std::size_t widest = 0;
  for (std::string_view line : SplitLines(csvFile)) {
    std::vector<std::string> cells = Utils::CsvUtils::ParseCsvRow(line, separator, parseQuotes);
    // Lines without cells are dropped here, before the header is chosen, so they become neither
    // keys nor rows.
    if (cells.empty()) continue;
    widest = std::max(widest, cells.size());
    lines.push_back(std::move(cells));
  }
  std::vector<std::string> names;
  if (firstRowAsKeys && !lines.empty()) {
    names = lines.front();
  } else {
    // Without a header the longest line sets the number of columns, so every cell gets a key:
    // lines of 2 and 4 cells give A to D.
    for (std::size_t i = 0; i < widest; ++i) names.push_back(ExcelColumnIndexToName(static_cast<std::int32_t>(i)));
  }
  for (std::string& name : names) name = std::string(Utils::Trim(name));
  SetKeys(std::move(names));
  // Cells are taken as parsed, neither padded nor cut to the number of keys as in AddRow.
  for (std::size_t i = firstRowAsKeys ? 1 : 0; i < lines.size(); ++i) {
    rows.push_back(std::make_shared<ListDataRow>(keyToIndexMapping, std::move(lines[i])));
  }
}

std::string CsvDataTable::ExcelColumnIndexToName(std::int32_t index) {
  std::string name;
  // Letters act as digits 1 to 26 with no zero, hence the minus one at each step. Index 25 gives
  // Z; index 26 starts with rest 27, yields A, leaves 1, yields A again and ends as AA. The 64-bit
  // type keeps the plus one from overflowing, and a negative index gives an empty name.
  for (std::int64_t rest = static_cast<std::int64_t>(index) + 1; rest > 0; rest = (rest - 1) / 26) {
    name.insert(name.begin(), static_cast<char>('A' + (rest - 1) % 26));
  }
  return name;
}

}  // namespace StageTools::Data
