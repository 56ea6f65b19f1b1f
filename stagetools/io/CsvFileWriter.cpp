/*
 * Formats a row's cells as one CSV line, keeps that text in the row and writes it to the caller's
 * stream or an owned file.
 */
#include "stagetools/io/CsvFileWriter.h"

#include "stagetools/io/TextFile.h"
#include "stagetools/utils/CsvUtils.h"

namespace StageTools::IO {

CsvFileWriter::CsvFileWriter(std::ostream& stream) : output(&stream) {}

CsvFileWriter::CsvFileWriter(const std::string& fileName)
    : file(std::make_unique<std::ofstream>(fileName, std::ios::binary | std::ios::trunc)), output(file.get()) {}

bool CsvFileWriter::IsOpen() const { return !file || file->is_open(); }

bool CsvFileWriter::WriteRow(CsvRow& row) {
  // Stored before the open check, so LineText() is set even when nothing can be written.
  row.SetLineText(Utils::CsvUtils::FormatCsvRow(row, ',', true));
  if (!IsOpen()) return false;
  *output << row.LineText() << NewLine;
  return static_cast<bool>(*output);
}

}  // namespace StageTools::IO
