/*
 * Covers the two kinds of row behind the common reading interface. One keeps its own keys and
 * values in insertion order; the other holds values only and finds them through a key-to-index
 * mapping shared with other users. Typed reads work on top of both through the string value, and
 * tell a missing key from a value that can't be parsed.
 */
#include <gtest/gtest.h>

#include <array>

#include "stagetools/data/DictionaryDataRow.h"
#include "stagetools/data/ListDataRow.h"

using namespace StageTools::Data;
using Strings = std::vector<std::string>;

TEST(DictionaryDataRow, BuildsFromPairsListsAndArrays) {
  // Read as key and value in turn. The second "b" replaces 1 with 3 but keeps its first place, and
  // the unpaired "last" gets an empty value.
  DictionaryDataRow pairs(Strings{"b", "1", "a", "2", "b", "3", "last"});
  EXPECT_EQ(pairs.Keys(), (Strings{"b", "a", "last"}));  // insertion order; a duplicate overwrites in place
  EXPECT_EQ(pairs["b"], "3");
  EXPECT_EQ(pairs["last"], "");
  EXPECT_TRUE(pairs.ContainsKey("last"));
  EXPECT_EQ(pairs.Count(), 3);

  DictionaryDataRow lists(Strings{"x", "y", "z"}, Strings{"1"});
  EXPECT_EQ(lists.Keys(), (Strings{"x", "y", "z"}));
  EXPECT_EQ(lists["y"], "");

  const std::array<std::string, 3> keys = {"x", "y", "z"};
  const std::array<std::string, 1> values = {"1"};
  DictionaryDataRow arrays = DictionaryDataRow::FromArrays(keys, values);
  // Arrays stop at the shorter length, whereas the list constructor above pads missing values with
  // empty strings.
  EXPECT_EQ(arrays.Keys(), Strings{"x"});

  DictionaryDataRow empty;
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty["missing"], "");
  // Reading a missing key must not insert it.
  EXPECT_FALSE(empty.ContainsKey("missing"));
  empty.SetItem("k", "v");
  empty.SetItem("k", "w");
  EXPECT_EQ(empty["k"], "w");
  EXPECT_EQ(empty.Count(), 1);
}

TEST(ListDataRow, ReadsAndWritesOnlyMappedColumnsInsideItsValues) {
  auto mapping = std::make_shared<KeyToIndexMapping>();
  mapping->Set("a", 0);
  mapping->Set("b", 1);
  mapping->Set("far", 5);
  // Three mapped keys give three values, indexes 0 to 2, so "far" at index 5 stays outside
  // although it is mapped.
  ListDataRow row(mapping, {"1"});
  EXPECT_EQ(row.Count(), 3);  // padded to the number of mapped columns
  EXPECT_EQ(row["a"], "1");
  EXPECT_EQ(row["b"], "");
  EXPECT_TRUE(row.ContainsKey("b"));
  EXPECT_FALSE(row.ContainsKey("far"));  // its index lies past the values
  EXPECT_EQ(row["far"], "");
  EXPECT_FALSE(row.ContainsKey("unknown"));
  row.SetItem("b", "2");
  row.SetItem("far", "x");
  row.SetItem("unknown", "x");
  EXPECT_EQ(row["b"], "2");
  // Writes to "far" and "unknown" are dropped; the row doesn't grow to make room.
  EXPECT_EQ(row.Count(), 3);
  EXPECT_EQ(row.Keys(), (Strings{"a", "b", "far"}));
  // Index 2 is the padded third value, so the new key is usable at once in the existing row.
  mapping->Set("c", 2);  // the mapping is shared, not copied
  EXPECT_TRUE(row.ContainsKey("c"));
}

TEST(DataRow, TypedReadsParseOrFallBackToTheDefault) {
  DictionaryDataRow row(Strings{"f", "1.5", "comma", "1,5", "i", " -42 ", "big", "2147483648", "t", " TRUE ", "no",
                                "yes", "d", "1e3", "s", ""});
  // The default stands in for a missing key only; an empty value that is present is returned as it
  // is.
  EXPECT_EQ(row.GetString("s", "x"), "");
  EXPECT_EQ(row.GetString("missing", "x"), "x");
  EXPECT_EQ(row.GetFloat("f", 0), 1.5f);
  EXPECT_EQ(row.GetFloat("missing", 7), 7.0f);
  EXPECT_EQ(row.GetFloat("comma", 7), std::nullopt);  // the other decimal separator fails
  EXPECT_EQ(row.GetFloat("s", 7), std::nullopt);
  EXPECT_EQ(row.GetDouble("d", 0), 1000.0);
  EXPECT_EQ(row.GetInt("i", 0), -42);
  // One above the largest 32-bit int.
  EXPECT_EQ(row.GetInt("big", 0), std::nullopt);
  // A fraction is refused, not cut down to 1.
  EXPECT_EQ(row.GetInt("f", 0), std::nullopt);
  EXPECT_EQ(row.GetBool("t", false), true);
  EXPECT_EQ(row.GetBool("no", false), std::nullopt);
  EXPECT_EQ(row.GetBool("missing", true), true);
}
