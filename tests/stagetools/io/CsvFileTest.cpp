/*
 * Checks reading and writing of CSV rows and of whole UTF-8 text files, down to the exact bytes.
 * The reader tests feed it files and string streams with mixed line breaks, quotes and byte-order
 * marks. The writer test reads its own output back, once as raw bytes and once through the reader.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "stagetools/io/CsvFileReader.h"
#include "stagetools/io/CsvFileWriter.h"
#include "stagetools/io/TextFile.h"
#include "support/TempFolder.h"

using namespace StageTools::IO;
using Cells = std::vector<std::string>;

namespace {

// The reader refills the same row on each call, so the cells are copied out before the next one.
// Reading stops at the first false, which a blank line causes as well as the end of input.
std::vector<Cells> ReadAll(CsvFileReader& reader) {
  std::vector<Cells> rows;
  CsvRow row;
  while (reader.ReadRow(row)) rows.emplace_back(row.begin(), row.end());
  return rows;
}

}  // namespace

TEST(CsvFileReader, ReadsLinesUntilTheFirstBlankOne) {
  TempFolder folder;
  // In turn: a byte-order mark, a quoted cell with doubled quotes, a blank line, and a line that
  // must never be reached.
  const std::string path = folder.Write("a.csv", "\xEF\xBB\xBFname,\"say \"\"hi\"\"\"\r\n\r\nafter,blank\n");
  CsvFileReader reader(path);
  ASSERT_TRUE(reader.IsOpen());
  CsvRow row;
  ASSERT_TRUE(reader.ReadRow(row));
  EXPECT_EQ(row, (CsvRow{"name", "say \"hi\""}));
  // LineText is the line as it stood in the file, quotes included, but without the byte-order mark
  // and the line break.
  EXPECT_EQ(row.LineText(), "name,\"say \"\"hi\"\"\"");
  EXPECT_FALSE(reader.ReadRow(row));
  EXPECT_EQ(row.LineText(), "");
}

TEST(CsvFileReader, EndsLinesAtEveryLineBreakAndReusesTheRow) {
  // The breaks are a lone CR, a CR LF pair that must count as one, and a lone LF; the last line
  // has none at all.
  std::istringstream input("a,b,c\rd\r\ne,f\n\xEF\xBB\xBFg");
  CsvFileReader reader(input);
  CsvRow row;
  ASSERT_TRUE(reader.ReadRow(row));
  EXPECT_EQ(row.size(), 3u);
  ASSERT_TRUE(reader.ReadRow(row));
  EXPECT_EQ(row, CsvRow{"d"});  // the earlier, longer row was trimmed
  ASSERT_TRUE(reader.ReadRow(row));
  EXPECT_EQ(row, (CsvRow{"e", "f"}));
  ASSERT_TRUE(reader.ReadRow(row));
  EXPECT_EQ(row, CsvRow{"\xEF\xBB\xBFg"});  // only a leading byte-order mark is skipped
  EXPECT_FALSE(reader.ReadRow(row));
  EXPECT_FALSE(reader.ReadRow(row));

  // Only the first two bytes of a byte-order mark. They must come back as part of the first cell
  // and not be swallowed by the check for the mark.
  std::istringstream almostBom("\xEF\xBBx,y");
  CsvFileReader partial(almostBom);
  EXPECT_EQ(ReadAll(partial), (std::vector<Cells>{{"\xEF\xBBx", "y"}}));

  CsvFileReader missing("/nonexistent/file.csv");
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_FALSE(missing.ReadRow(row));
}

TEST(CsvFileWriter, QuotesCellsAndRoundTripsThroughAFile) {
  TempFolder folder;
  const std::string path = folder.File("out.csv");
  {
    // The writer lives in its own block so that it is destroyed, and its file closed, before the
    // bytes are read.
    CsvFileWriter writer(path);
    ASSERT_TRUE(writer.IsOpen());
    CsvRow first{"a,b", "c"};
    EXPECT_TRUE(writer.WriteRow(first));
    // WriteRow also stores the text it wrote in the row, without the line break.
    EXPECT_EQ(first.LineText(), "\"a,b\",c");
    CsvRow second{"x\"y", "", "Žluťoučký kůň"};
    EXPECT_TRUE(writer.WriteRow(second));
  }
  const std::string bytes = TestSupport::ReadFile(path);
  // An empty cell is written as nothing between two commas, without quotes, and the last row ends
  // with a line break too.
  EXPECT_EQ(bytes, "\"a,b\",c" + std::string(NewLine) + "\"x\"\"y\",,Žluťoučký kůň" + std::string(NewLine));

  CsvFileReader reader(path);
  EXPECT_EQ(ReadAll(reader), (std::vector<Cells>{{"a,b", "c"}, {"x\"y", "", "Žluťoučký kůň"}}));

  // The writer does not create parent folders, so it stays closed and each write returns false.
  CsvFileWriter nowhere(folder.File("missing/dir/out.csv"));
  EXPECT_FALSE(nowhere.IsOpen());
  CsvRow row{"a"};
  EXPECT_FALSE(nowhere.WriteRow(row));
}

TEST(TextFile, ReadsAndWritesUtf8WithAndWithoutByteOrderMark) {
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(WriteAllText(folder.File("bom.txt"), "příliš", ByteOrderMark::With, error));
  ASSERT_TRUE(WriteAllText(folder.File("plain.txt"), "příliš", ByteOrderMark::Without, error));
  EXPECT_EQ(TestSupport::ReadFile(folder.File("bom.txt")), "\xEF\xBB\xBFpříliš");
  EXPECT_EQ(TestSupport::ReadFile(folder.File("plain.txt")), "příliš");
  for (const char* name : {"bom.txt", "plain.txt"}) {
    std::string text;
    ASSERT_TRUE(ReadAllText(folder.File(name), text, error));
    // The text is the same for both files, so reading drops the mark.
    EXPECT_EQ(text, "příliš");
  }
  ASSERT_TRUE(WriteAllText(folder.File("bom.txt"), "", ByteOrderMark::Without, error));  // truncates
  EXPECT_EQ(TestSupport::ReadFile(folder.File("bom.txt")), "");

  std::string text = "unchanged";
  EXPECT_FALSE(ReadAllText(folder.File("missing.txt"), text, error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos);
  EXPECT_NE(error.find("No such file"), std::string::npos);
  // A failed read leaves the caller's text as it was.
  EXPECT_EQ(text, "unchanged");
  EXPECT_FALSE(WriteAllText(folder.File("no/dir.txt"), "x", ByteOrderMark::With, error));
  EXPECT_NE(error.find("no/dir.txt"), std::string::npos);
}
