// libFuzzer target for the CSV row parser, the CSV table and the data-table XML reader.
// The first input byte picks the separator and the options, the rest is the text. Besides
// running without crashes or hangs, it checks two properties:
// - cells written with quotes parse back to the same cells (unless the separator is the
//   quote itself, a cell holds a line break, or the last cell is empty: the format drops a
//   trailing empty cell);
// - a table read from XML writes XML that reads back to the same rows.
// Built and run by scripts/fuzz.sh; not part of the normal build.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Log.h"
#include "stagetools/data/CsvDataTable.h"
#include "stagetools/data/DataTable.h"
#include "stagetools/utils/CsvUtils.h"

using StageTools::Data::CsvDataTable;
using StageTools::Data::DataTable;
using StageTools::Utils::CsvUtils;

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void FuzzCsvRow(std::string_view text, char separator, bool quotes) {
  const std::vector<std::string> cells = CsvUtils::ParseCsvRow(text, separator, quotes);
  if (separator == '"' || cells.empty() || cells.back().empty()) return;
  for (const std::string& cell : cells) {
    if (cell.find_first_of("\r\n") != std::string::npos) return;
  }
  Check(CsvUtils::ParseCsvRow(CsvUtils::FormatCsvRow(cells, separator, true), separator, true) == cells);
}

void FuzzCsvTable(std::string_view text, char separator, bool quotes, bool firstRowAsKeys) {
  CsvDataTable table(text, firstRowAsKeys, separator, quotes);
  for (std::int32_t i = 0; i < table.RowCount(); ++i) {
    for (const std::string& key : table.Keys()) (void)(*table[i])[key];
  }
  CsvDataTable reloaded;
  Check(reloaded.Deserialize(table.Serialize()));
}

void FuzzXmlTable(std::string_view text) {
  DataTable table;
  if (!table.Deserialize(text)) {
    Check(table.RowCount() == 0 && !table.LastErrorMessage().empty());
    return;
  }
  DataTable reloaded;
  Check(reloaded.Deserialize(table.Serialize()));
  Check(reloaded.RowCount() == table.RowCount());
  for (std::int32_t i = 0; i < table.RowCount(); ++i) Check(reloaded[i]->Keys() == table[i]->Keys());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::None);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const char separator = ",;\t|\"a \n"[control & 7];
  const bool quotes = (control & 8) != 0;
  const bool firstRowAsKeys = (control & 16) != 0;
  FuzzCsvRow(text, separator, quotes);
  FuzzCsvTable(text, separator, quotes, firstRowAsKeys);
  FuzzXmlTable(text);
  return 0;
}
