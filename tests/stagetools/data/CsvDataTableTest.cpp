/*
 * Covers tables read from and written to separated text. Parsing turns lines into rows that share
 * the table's column names; the names come from the first line or, without a header, are
 * spreadsheet letters. Values are then read by column name, so a value beyond the named columns
 * can be present but unreachable. Writing goes the other way, column by column, and quotes fields
 * where needed.
 */
#include <gtest/gtest.h>

#include "stagetools/data/CsvDataTable.h"
#include "stagetools/data/DictionaryDataRow.h"
#include "support/TempFolder.h"

using namespace StageTools::Data;
using Strings = std::vector<std::string>;

namespace {

Strings Values(const DataRow& row, const Strings& keys) {
  Strings values;
  for (const std::string& key : keys) values.push_back(row[key]);
  return values;
}

}  // namespace

TEST(CsvDataTable, ParsesLinesSkippingBlankOnes) {
  CsvDataTable table("Name;Age\r\nJan;32\r\n\r\nEva;31\r\n", true, ';', true);
  EXPECT_EQ(table.Keys(), (Strings{"Name", "Age"}));
  // Neither the blank line in the middle nor the line end after Eva produces a row.
  ASSERT_EQ(table.RowCount(), 2);
  EXPECT_EQ(Values(*table[0], table.Keys()), (Strings{"Jan", "32"}));
  EXPECT_EQ(Values(*table[1], table.Keys()), (Strings{"Eva", "31"}));
  EXPECT_EQ(table.GetRowsWhere({"Age", "31"}).size(), 1u);

  // A lone carriage return stays in its line; names are trimmed; short lines are padded,
  // long ones keep values no key reaches.
  CsvDataTable odd(" a , b \nx\ry\n1,2,3", true, ',', false);
  EXPECT_EQ(odd.Keys(), (Strings{"a", "b"}));
  ASSERT_EQ(odd.RowCount(), 2);
  EXPECT_EQ((*odd[0])["a"], "x\ry");
  EXPECT_EQ((*odd[0])["b"], "");
  EXPECT_EQ(odd[0]->Count(), 2);
  // Parsed lines keep surplus values, unlike rows passed to AddRow(), which are cut to the column
  // count.
  EXPECT_EQ(odd[1]->Count(), 3);
  EXPECT_EQ(odd[1]->Keys(), (Strings{"a", "b"}));
}

TEST(CsvDataTable, NamesColumnsLikeASpreadsheetWithoutAHeader) {
  std::string wide;
  for (int i = 0; i < 28; ++i) wide += (i ? "," : "") + std::to_string(i);
  CsvDataTable table("1,2\n" + wide, false, ',', true);
  // The widest line sets the column count, so the two-value line before it is padded to 28.
  ASSERT_EQ(table.ColumnCount(), 28);
  EXPECT_EQ(table.ColumnIndexToKey(0), "A");
  EXPECT_EQ(table.ColumnIndexToKey(25), "Z");
  EXPECT_EQ(table.ColumnIndexToKey(26), "AA");
  EXPECT_EQ(table.ColumnIndexToKey(27), "AB");
  EXPECT_EQ(table.ColumnIndexToKey(28), "");
  EXPECT_EQ(table.ColumnIndexToKey(-1), "");
  ASSERT_EQ(table.RowCount(), 2);
  EXPECT_EQ((*table[0])["B"], "2");
  EXPECT_EQ((*table[0])["AB"], "");
  EXPECT_EQ((*table[1])["AB"], "27");

  // The letters have no zero digit: 26 one-letter and 676 two-letter names fill indexes 0 to 701,
  // so 702 begins the three-letter ones. The last index is the largest int, where adding one in
  // int would overflow.
  const std::pair<int, std::string> names[] = {{0, "A"},   {25, "Z"},   {26, "AA"},  {51, "AZ"},
                                               {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {-1, ""},
                                               {2147483647, "FXSHRXX"}};
  for (const auto& [index, name] : names) EXPECT_EQ(CsvDataTable::ExcelColumnIndexToName(index), name);
}

TEST(CsvDataTable, DuplicatedColumnNamesResolveToTheLastColumn) {
  CsvDataTable table("x;y;x\n1;2;3", true, ';', true);
  // All three columns stay, but "x" leads to index 2, so the value 1 can't be reached by name.
  EXPECT_EQ(table.ColumnCount(), 3);
  EXPECT_EQ((*table[0])["x"], "3");
  EXPECT_EQ(table[0]->Keys(), (Strings{"x", "y"}));
}

TEST(CsvDataTable, AddsRowsOfColumnWidth) {
  CsvDataTable table(Strings{"a", "b"});
  auto shortRow = table.AddRow(Strings{"1"});
  auto longRow = table.AddRow(Strings{"1", "2", "3"});
  EXPECT_EQ(shortRow->Count(), 2);
  EXPECT_EQ((*shortRow)["b"], "");
  EXPECT_EQ(longRow->Count(), 2);
  EXPECT_EQ(table.RowCount(), 2);
  // Values are fetched by column name, so the missing "a" is written as an empty field.
  table.AddRow(std::make_shared<DictionaryDataRow>(Strings{"b", "only b"}));  // any row kind
  EXPECT_EQ(table.SerializeCsv(false, ',', false), "1,\n1,2\n,only b");
  EXPECT_EQ(table.SerializeCsv(true, ',', false), "a,b\n1,\n1,2\n,only b");
  EXPECT_EQ(CsvDataTable().Serialize(), "");
}

TEST(CsvDataTable, RoundTripsQuotesAndSeparatorsButNotLineBreaks) {
  CsvDataTable table(Strings{"text", "other"});
  table.AddRow(Strings{"a;b", "say \"hi\""});
  table.AddRow(Strings{"line\nbreak", "x"});
  // A separator or quote gets the field wrapped and its quotes doubled; a line break alone
  // doesn't, and is written as it is.
  EXPECT_EQ(table.Serialize(), "text;other\n\"a;b\";\"say \"\"hi\"\"\"\nline\nbreak;x");

  TempFolder folder;
  ASSERT_TRUE(table.SerializeToFile(folder.File("t.csv")));
  CsvDataTable loaded;
  ASSERT_TRUE(loaded.DeserializeFromFile(folder.File("t.csv")));
  EXPECT_EQ(loaded.Keys(), (Strings{"text", "other"}));
  ASSERT_EQ(loaded.RowCount(), 3);  // the line break split its row
  EXPECT_EQ(Values(*loaded[0], loaded.Keys()), (Strings{"a;b", "say \"hi\""}));
  // "line" has become a short row padded to two values; "break;x" forms the third.
  EXPECT_EQ(Values(*loaded[1], loaded.Keys()), (Strings{"line", ""}));

  // Empty text is a successful load that clears the earlier columns and rows.
  EXPECT_TRUE(loaded.Deserialize(""));
  EXPECT_EQ(loaded.ColumnCount(), 0);
  EXPECT_EQ(loaded.RowCount(), 0);
}
