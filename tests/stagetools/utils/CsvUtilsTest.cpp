/*
 * Covers splitting a CSV line into cells and joining cells into a line, with and without quote
 * handling, for several separators.
 */
#include <gtest/gtest.h>

#include "stagetools/utils/CsvUtils.h"

using StageTools::Utils::CsvUtils;
using Cells = std::vector<std::string>;

TEST(CsvUtils, ParsesRows) {
  struct Case {
    std::string line;
    char separator;
    bool quotes;
    Cells cells;
  };
  // A separator ends a cell and a trailing one starts no new cell: "a,b," has two cells and "," a
  // single empty one.
  const Case cases[] = {
      {R"(a;"b;""c""";;d)", ';', true, {"a", R"(b;"c")", "", "d"}},
      {"a,b,", ',', true, {"a", "b"}},
      {",a", ',', true, {"", "a"}},
      {R"("x""y")", ',', true, {R"(x"y)"}},
      {R"("x""y")", ',', false, {R"("x""y")"}},
      {R"("abc)", ',', true, {"abc"}},
      {"", ',', true, {}},
      {",", ',', true, {""}},
      {",,", ',', true, {"", ""}},
      {R"("a"junk,b)", ',', true, {"a", "b"}},  // text after the closing quote is dropped
      {R"(a"b,c)", ',', true, {R"(a"b)", "c"}},  // a quote inside a cell does not open one
      {" a , b ", ',', true, {" a ", " b "}},
      {R"("",x)", ',', true, {"", "x"}},
      {"a\tb", '\t', true, {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvUtils::ParseCsvRow(c.line, c.separator, c.quotes), c.cells) << c.line;
}

// A cell is quoted only if it holds the separator in use or a quote, so x;y is quoted for ';' but
// not for ','.
TEST(CsvUtils, FormatsRowsThatParseBack) {
  const Cells cells = {"a,b", "c", R"(say "hi")", "", "x;y"};
  EXPECT_EQ(CsvUtils::FormatCsvRow(cells, ',', true), R"("a,b",c,"say ""hi""",,x;y)");
  EXPECT_EQ(CsvUtils::FormatCsvRow(cells, ';', true), R"(a,b;c;"say ""hi""";;"x;y")");
  EXPECT_EQ(CsvUtils::FormatCsvRow(cells, ',', false), R"(a,b,c,say "hi",,x;y)");
  // The row ends in a non-empty cell because a final empty one would not survive parsing.
  EXPECT_EQ(CsvUtils::ParseCsvRow(CsvUtils::FormatCsvRow({"", R"(")", "z"}, ',', true), ',', true),
            (Cells{"", R"(")", "z"}));
}
