#pragma once
// One line of separated values to cells and back.
#include <string>
#include <string_view>
#include <vector>

namespace StageTools::Utils {

class CsvUtils {
 public:
  // Cells of one line. With parseQuotes, a cell that starts with a double quote runs to the
  // next lone double quote (or the end of the line) and "" inside it stands for one quote;
  // characters between a closing quote and the next separator are dropped. Consecutive
  // separators give empty cells, a separator at the end gives no further cell, white space
  // is kept: a;"b;""c""";;d gives a, b;"c", (empty), d.
  static std::vector<std::string> ParseCsvRow(std::string_view row, char separator, bool parseQuotes);

  // One line from cells joined by separator. With useQuotes, a cell holding a double quote
  // or the separator is enclosed in double quotes with its quotes doubled. Line breaks in
  // cells are written as they are.
  static std::string FormatCsvRow(const std::vector<std::string>& cells, char separator, bool useQuotes);
};

}  // namespace StageTools::Utils
