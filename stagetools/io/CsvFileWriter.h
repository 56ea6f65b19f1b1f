#pragma once
// Writes comma-separated lines to a stream or file as UTF-8 without a byte-order mark.
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "stagetools/io/CsvRow.h"

namespace StageTools::IO {

class CsvFileWriter {
 public:
  explicit CsvFileWriter(std::ostream& stream);       // writes to stream, which must outlive the writer
  explicit CsvFileWriter(const std::string& fileName);  // creates or truncates the file; closed with the writer

  bool IsOpen() const;

  // Joins the cells with ',', quoting a cell that holds a double quote or a comma (its
  // quotes doubled); stores the text in row.LineText() and writes it followed by the line
  // terminator. Returns whether the output accepted it.
  bool WriteRow(CsvRow& row);

 private:
  std::unique_ptr<std::ofstream> file;
  std::ostream* output;
};

}  // namespace StageTools::IO
