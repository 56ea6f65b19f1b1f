/*
 * Turns bytes into rows of cells: ReadRow takes one line from ReadLine and has ParseCsvRow split
 * it. Both constructors point input at the stream to read; file is set when the reader owns that
 * stream. ReadLine works on the stream buffer directly, so its return value, not input's state
 * flags, tells the end.
 */
#include "stagetools/io/CsvFileReader.h"

#include "stagetools/utils/CsvUtils.h"
#include "stagetools/utils/Utf8.h"

namespace StageTools::IO {

CsvFileReader::CsvFileReader(std::istream& stream) : input(&stream) {}

CsvFileReader::CsvFileReader(const std::string& fileName)
    : file(std::make_unique<std::ifstream>(fileName, std::ios::binary)), input(file.get()) {}

bool CsvFileReader::IsOpen() const { return !file || file->is_open(); }

bool CsvFileReader::ReadLine(std::string& line) {
  line.clear();
  std::streambuf* buffer = IsOpen() ? input->rdbuf() : nullptr;
  if (!buffer) return false;
  using Traits = std::streambuf::traits_type;
  // sgetc peeks without consuming, so a byte that does not match stays for the line loop.
  auto nextIs = [&](char expected) {
    const Traits::int_type c = buffer->sgetc();
    return !Traits::eq_int_type(c, Traits::eof()) && Traits::to_char_type(c) == expected;
  };
  if (atStart) {
    atStart = false;
    // Skip a byte-order mark; bytes that only start like one are text.
    std::size_t matched = 0;
    while (matched < Utils::Utf8Bom.size() && nextIs(Utils::Utf8Bom[matched])) {
      buffer->sbumpc();
      ++matched;
    }
    // Two mark bytes followed by 'A' give matched 2: both bytes start the line and the loop
    // appends 'A'.
    if (matched < Utils::Utf8Bom.size()) line.assign(Utils::Utf8Bom.substr(0, matched));
  }
  bool any = !line.empty();
  for (Traits::int_type c = buffer->sbumpc(); !Traits::eq_int_type(c, Traits::eof()); c = buffer->sbumpc()) {
    any = true;
    const char ch = Traits::to_char_type(c);
    if (ch == '\n') return true;
    if (ch == '\r') {
      if (nextIs('\n')) buffer->sbumpc();
      return true;
    }
    line += ch;
  }
  // True for a last line without a terminator.
  return any;
}

bool CsvFileReader::ReadRow(CsvRow& row) {
  std::string line;
  const bool read = ReadLine(line);
  row.SetLineText(line);
  // The previous row's cells stay in row on this return.
  if (!read || line.empty()) return false;
  std::vector<std::string> cells = Utils::CsvUtils::ParseCsvRow(line, ',', true);
  row.assign(std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
  return !row.empty();
}

}  // namespace StageTools::IO
