/*
 * Splits one line into cells and joins cells into a line. ParseCsvRow keeps a single position that
 * stands at the start of a cell on each round: one of two branches takes the cell, quoted or
 * plain, and the shared tail moves past the next separator. FormatCsvRow doubles the quotes that
 * ReplaceDoubledQuotes later reduces.
 */
#include "stagetools/utils/CsvUtils.h"

namespace StageTools::Utils {
namespace {

std::string ReplaceDoubledQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // The first quote of a pair is already written, so only the second is skipped; a lone quote
    // stays.
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace

std::vector<std::string> CsvUtils::ParseCsvRow(std::string_view row, char separator, bool parseQuotes) {
  std::vector<std::string> cells;
  std::size_t position = 0;
  while (position < row.size()) {
    if (parseQuotes && row[position] == '"') {
      const std::size_t start = ++position;
      while (position < row.size()) {
        if (row[position] == '"') {
          if (position + 1 < row.size() && row[position + 1] == '"') {
            // Both quotes are stepped over together, or the second would be taken for the closing
            // one.
            position += 2;
            continue;
          }
          break;
        }
        ++position;
      }
      // Without a closing quote, position is at the end of the row here and the cell takes all the
      // rest.
      cells.push_back(ReplaceDoubledQuotes(row.substr(start, position - start)));
    } else {
      const std::size_t end = row.find(separator, position);
      cells.emplace_back(row.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position));
      position = end == std::string_view::npos ? row.size() : end;
    }
    // After a quoted cell this search starts at the closing quote and so skips stray text; after a
    // plain cell position is already on the separator. For "a;" it ends at row.size(), which stops
    // the loop without a further cell.
    const std::size_t next = row.find(separator, position);
    position = next == std::string_view::npos ? row.size() : next + 1;
  }
  return cells;
}

std::string CsvUtils::FormatCsvRow(const std::vector<std::string>& cells, char separator, bool useQuotes) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += separator;
    const std::string& cell = cells[i];
    // The braces build a two-character string; parentheses would select the constructor taking a
    // count and a character.
    if (useQuotes && cell.find_first_of(std::string{'"', separator}) != std::string::npos) {
      line += '"';
      for (char c : cell) {
        if (c == '"') line += '"';
        line += c;
      }
      line += '"';
    } else {
      line += cell;
    }
  }
  return line;
}

}  // namespace StageTools::Utils
