#pragma once
// Reads comma-separated lines from a UTF-8 stream or file; a leading byte-order mark is
// skipped. Lines end at "\n", "\r\n" or a lone "\r".
#include <fstream>
#include <istream>
#include <memory>
#include <string>

#include "stagetools/io/CsvRow.h"

namespace StageTools::IO {

class CsvFileReader {
 public:
  explicit CsvFileReader(std::istream& stream);       // reads from stream, which must outlive the reader
  explicit CsvFileReader(const std::string& fileName);  // opens the file; IsOpen() tells whether that worked

  bool IsOpen() const;

  // Reads the next line into row.LineText() and its cells into row (separator ',', quotes
  // on), replacing the row's cells. Returns false at the end of the input (LineText() is then
  // empty) and for an empty line, so reading stops at the first blank line; otherwise whether
  // the line had at least one cell.
  bool ReadRow(CsvRow& row);

 private:
  bool ReadLine(std::string& line);

  std::unique_ptr<std::ifstream> file;
  std::istream* input;
  bool atStart = true;
};

}  // namespace StageTools::IO
