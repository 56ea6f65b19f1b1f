/*
 * Covers the general table: an ordered list of shared rows that can be filtered, removed, and
 * stored as XML. Filters take keys and values in turn, and a row must satisfy every pair. In XML a
 * row is a series of child elements read two at a time by position, so the reader doesn't depend
 * on their names. Any load replaces the previous rows; a failed one leaves the table empty, with
 * the reason in LastErrorMessage() and in the log.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "stagetools/data/DataTable.h"
#include "stagetools/data/DictionaryDataRow.h"
#include "stagetools/io/TextFile.h"
#include "support/TempFolder.h"

using namespace StageTools::Data;
using Strings = std::vector<std::string>;

namespace {

class DataTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pointers are kept so that tests can check for the same row object, not just equal
    // contents.
    jan = Add({"FirstName", "Jan", "Age", "32"});
    eva = Add({"FirstName", "Eva", "Age", "32"});
    petr = Add({"FirstName", "Petr", "Age", "31"});
  }

  std::shared_ptr<DataRow> Add(const Strings& pairs) {
    auto row = std::make_shared<DictionaryDataRow>(pairs);
    table.AddRow(row);
    return row;
  }

  DataTable table;
  std::shared_ptr<DataRow> jan, eva, petr;
};

// Ends every line with the separator from the text file code, so the expected text doesn't fix one
// here.
std::string Lines(const Strings& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(StageTools::IO::NewLine);
  return text;
}

}  // namespace

TEST_F(DataTableTest, FiltersAndRemovesRowsByPairs) {
  using Rows = std::vector<std::shared_ptr<DataRow>>;
  EXPECT_EQ(table.GetRowsWhere({"Age", "32"}), (Rows{jan, eva}));
  EXPECT_EQ(table.GetRowsWhere({"Age", "32", "FirstName", "Jan"}), Rows{jan});
  // With no pairs there is nothing to fail, so every row matches.
  EXPECT_EQ(table.GetRowsWhere({}), (Rows{jan, eva, petr}));
  EXPECT_EQ(table.GetRowsWhere({"firstname", "Jan"}), Rows{});  // keys and values are case-sensitive
  EXPECT_EQ(table.GetRowsWhere({"Age"}), Rows{});                // compared with the empty string
  Add({"Age", ""});
  EXPECT_EQ(table.GetRowsWhere({"Age"}).size(), 1u);

  EXPECT_EQ(table.GetRow(0), jan);
  EXPECT_EQ(table[2], petr);
  EXPECT_EQ(table.GetRow(-1), nullptr);
  EXPECT_EQ(table.GetRow(table.RowCount()), nullptr);

  table.AddRow(jan);  // the same row twice
  // Jan counts twice because he is listed twice, and Eva makes three. Petr and the row with an
  // empty Age remain.
  EXPECT_EQ(table.RemoveRowsWhere({"Age", "32"}), 3);
  EXPECT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table[0], petr);
  // Both of Jan's entries are already gone, so there is nothing to remove.
  EXPECT_FALSE(table.RemoveRow(jan));
  EXPECT_TRUE(table.RemoveRow(petr));
  EXPECT_EQ(table.RowCount(), 1);
}

TEST_F(DataTableTest, SerializesInTheFixedXmlForm) {
  DataTable small;
  // The pairs cover characters that need escaping, an empty value and an empty key. The empty ones
  // become self-closing elements.
  small.AddRow(std::make_shared<DictionaryDataRow>(Strings{"name", "Jan & <Eva>", "note", "", "", "empty key"}));
  // A row without pairs still gets separate opening and closing tags.
  small.AddRow(std::make_shared<DictionaryDataRow>());
  EXPECT_EQ(small.Serialize(), Lines({
                                   R"(<?xml version="1.0" encoding="UTF-8"?>)",
                                   "<DataTable>",
                                   "    <DataRow>",
                                   "        <Key>name</Key>",
                                   "        <Value>Jan &amp; &lt;Eva&gt;</Value>",
                                   "        <Key>note</Key>",
                                   "        <Value/>",
                                   "        <Key/>",
                                   "        <Value>empty key</Value>",
                                   "    </DataRow>",
                                   "    <DataRow>",
                                   "    </DataRow>",
                                   "</DataTable>",
                               }));
}

TEST_F(DataTableTest, RoundTripsThroughXmlAndFiles) {
  // Values that are easily lost in XML: a lone space that could pass for formatting, a line break,
  // an empty key, and "]]>", which XML doesn't allow unescaped in text.
  Add({"quote", "\"a\" 'b'", "czech", "Příliš žluťoučký kůň", "space", " ", "lines", "a\nb", "", "", "cdata", "]]>"});
  TempFolder folder;
  const std::string path = folder.File("table.xml");
  ASSERT_TRUE(table.SerializeToFile(path));
  // The UTF-8 byte-order mark is written, so the load below also has to cope with it.
  EXPECT_EQ(TestSupport::ReadFile(path).substr(0, 3), "\xEF\xBB\xBF");

  DataTable loaded;
  ASSERT_TRUE(loaded.DeserializeFromFile(path));
  ASSERT_EQ(loaded.RowCount(), 4);
  for (int i = 0; i < 4; ++i) {
    // Key lists are compared as well, which checks that the order of the pairs survives.
    EXPECT_EQ(loaded[i]->Keys(), table[i]->Keys());
    for (const std::string& key : table[i]->Keys()) EXPECT_EQ((*loaded[i])[key], (*table[i])[key]) << key;
  }

  // A file without byte-order mark, element names ignored, other elements skipped.
  folder.Write("plain.xml",
               "<DataTable><DataRow><A>k</A><B>v</B><C>k2</C><D/></DataRow><Other/>"
               "<DataRow/></DataTable>");
  // The children pair up as k with v and k2 with an empty value; Other, standing between the rows,
  // adds none. The four rows loaded before are replaced.
  ASSERT_TRUE(loaded.DeserializeFromFile(folder.File("plain.xml")));
  ASSERT_EQ(loaded.RowCount(), 2);
  EXPECT_EQ((*loaded[0])["k"], "v");
  EXPECT_TRUE(loaded[0]->ContainsKey("k2"));
  EXPECT_EQ((*loaded[0])["k2"], "");
  EXPECT_EQ(loaded[1]->Count(), 0);

  // Another root element gives an empty table, not a failure.
  EXPECT_TRUE(loaded.Deserialize("<Table><DataRow><Key>a</Key><Value>b</Value></DataRow></Table>"));
  EXPECT_EQ(loaded.RowCount(), 0);
}

TEST_F(DataTableTest, FailedLoadsLeaveTheTableEmptyAndSayWhy) {
  Engine::LogCapture log;
  // A good load also starts from a filled table: the three rows from SetUp() give way to one.
  EXPECT_TRUE(table.Deserialize("<DataTable><DataRow><Key>a</Key><Value/></DataRow></DataTable>"));
  ASSERT_EQ(table.RowCount(), 1);
  EXPECT_EQ((*table[0])["a"], "");
  EXPECT_TRUE(table[0]->ContainsKey("a"));
  EXPECT_EQ(table.LastErrorMessage(), "");

  // The first row is valid, but the second has three children. The whole load fails, so the good
  // row isn't kept either, and the message counts rows from 1.
  EXPECT_FALSE(table.Deserialize(
      "<DataTable><DataRow><Key>a</Key><Value>1</Value></DataRow>"
      "<DataRow><Key>a</Key><Value/><Key>b</Key></DataRow></DataTable>"));
  EXPECT_EQ(table.RowCount(), 0);
  EXPECT_EQ(table.LastErrorMessage(), "DataRow 2 has an odd number of child elements (3)");
  EXPECT_TRUE(log.Contains("StageTools [DataTable.Deserialize]: DataRow 2 has an odd number of child elements (3)"));

  // Puts a row back so that the next failure has something to clear.
  table.AddRow(std::make_shared<DictionaryDataRow>(Strings{"x", "y"}));
  EXPECT_FALSE(table.Deserialize("<DataTable><DataRow>"));
  EXPECT_EQ(table.RowCount(), 0);
  // For malformed XML the message includes the position where parsing stopped.
  EXPECT_NE(table.LastErrorMessage().find("at line 1"), std::string::npos);

  TempFolder folder;
  // Filled again: a load whose source can't be opened must empty the table too, just like a
  // parsing error.
  table.AddRow(std::make_shared<DictionaryDataRow>(Strings{"x", "y"}));
  EXPECT_FALSE(table.DeserializeFromFile(folder.File("missing.xml")));
  EXPECT_EQ(table.RowCount(), 0);
  EXPECT_NE(table.LastErrorMessage().find("missing.xml"), std::string::npos);
  EXPECT_TRUE(log.Contains("StageTools [DataTable.DeserializeFromFile]: "));

  // The folders in the path don't exist, so writing fails, and the message has to name the target.
  EXPECT_FALSE(table.SerializeToFile(folder.File("no/such/dir.xml")));
  EXPECT_NE(table.LastErrorMessage().find("dir.xml"), std::string::npos);
  EXPECT_TRUE(log.Contains("StageTools [DataTable.SerializeToFile]: "));
  // The capture has been open since the start, so this also shows that the successful load logged
  // nothing below error level.
  for (const Engine::LogLine& line : log.Lines()) EXPECT_EQ(line.level, Engine::LogLevel::Error);
}
