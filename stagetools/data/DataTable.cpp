/*
 * Keeps an ordered list of shared row objects, filters it by key/value pairs and converts it to
 * and from XML. Removal by filter builds on GetRowsWhere, and the file methods wrap the virtual
 * Serialize and Deserialize, so a subclass that overrides those two also changes its file format.
 * Failures in loading and saving go through Fail, and the loading methods empty the table before
 * they try anything.
 */
#include "stagetools/data/DataTable.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/services/Xml.h"
#include "stagetools/data/DictionaryDataRow.h"
#include "stagetools/io/TextFile.h"
#include "stagetools/xml/XmlBuilder.h"

namespace StageTools::Data {

std::int32_t DataTable::RowCount() const { return static_cast<std::int32_t>(rows.size()); }

std::shared_ptr<DataRow> DataTable::GetRow(std::int32_t index) const {
  if (index < 0 || index >= RowCount()) return nullptr;
  return rows[static_cast<std::size_t>(index)];
}

std::shared_ptr<DataRow> DataTable::operator[](std::int32_t index) const { return GetRow(index); }

std::vector<std::shared_ptr<DataRow>> DataTable::GetRowsWhere(const std::vector<std::string>& data) const {
  std::vector<std::shared_ptr<DataRow>> found;
  for (const auto& row : rows) {
    bool matches = true;
    // Stops at the first pair that fails. With no pairs the loop never runs and matches stays
    // true, which is why an empty filter selects every row.
    for (std::size_t i = 0; i < data.size() && matches; i += 2) {
      // Both branches yield a temporary string, and binding it to a const reference keeps it alive
      // until the end of the iteration.
      const std::string& value = i + 1 < data.size() ? data[i + 1] : std::string();
      // ContainsKey must come first: operator[] gives the empty string for a missing key, so the
      // pair "name", "" would otherwise also match rows that have no "name".
      matches = row->ContainsKey(data[i]) && (*row)[data[i]] == value;
    }
    if (matches) found.push_back(row);
  }
  return found;
}

std::int32_t DataTable::RemoveRowsWhere(const std::vector<std::string>& data) {
  const std::vector<std::shared_ptr<DataRow>> found = GetRowsWhere(data);
  // The found rows are a subsequence of the table: drop them in one pass.
  std::size_t next = 0;
  // Compares row pointers, not contents, and relies on found being in table order. For rows A B C
  // D with B and D found, A stays, B goes and moves next to 1, C stays, D goes. The counter is
  // captured by reference so that copies of the predicate share it.
  std::erase_if(rows, [&](const std::shared_ptr<DataRow>& row) {
    if (next < found.size() && row == found[next]) {
      ++next;
      return true;
    }
    return false;
  });
  return static_cast<std::int32_t>(found.size());
}

bool DataTable::RemoveRow(const std::shared_ptr<DataRow>& row) {
  auto found = std::find(rows.begin(), rows.end(), row);
  if (found == rows.end()) return false;
  rows.erase(found);
  return true;
}

void DataTable::AddRow(std::shared_ptr<DataRow> row) {
  // GetRowsWhere and Serialize dereference the rows without a test, so no null may enter the list.
  if (row) rows.push_back(std::move(row));
}

std::string DataTable::Serialize() const {
  Xml::XmlBuilder builder("DataTable", 4);
  for (const auto& row : rows) {
    builder.OpenTag("DataRow");
    for (const std::string& key : row->Keys()) {
      builder.Tag("Key", key);
      builder.Tag("Value", (*row)[key]);
    }
    builder.CloseTag();
  }
  return builder.ToString();
}

bool DataTable::Deserialize(std::string_view serialized) {
  // Cleared before parsing so that each early return below leaves the table empty.
  rows.clear();
  Engine::XmlError error;
  std::optional<Engine::XmlDocument> document = Engine::XmlDocument::Parse(serialized, &error);
  if (!document) {
    Fail("Deserialize", error.description);
    return false;
  }
  // Rows are collected aside and moved in at the end; an error in the third row therefore does not
  // leave the first two in the table.
  std::vector<std::shared_ptr<DataRow>> loaded;
  for (const Engine::XmlElement& element : document->Select("./DataTable/DataRow")) {
    const std::vector<Engine::XmlElement> children = element.Children();
    if (children.size() % 2 != 0) {
      // The number in the message counts from 1: with two rows already loaded it names DataRow 3.
      Fail("Deserialize", "DataRow " + std::to_string(loaded.size() + 1) + " has an odd number of child elements (" +
                              std::to_string(children.size()) + ")");
      return false;
    }
    auto row = std::make_shared<DictionaryDataRow>();
    // The even count checked above keeps i + 1 in range. A key repeated within one DataRow keeps
    // its first position and takes the last value.
    for (std::size_t i = 0; i < children.size(); i += 2) row->SetItem(children[i].InnerText(), children[i + 1].InnerText());
    loaded.push_back(std::move(row));
  }
  rows = std::move(loaded);
  return true;
}

bool DataTable::SerializeToFile(const std::string& path) {
  std::string error;
  if (!IO::WriteAllText(path, Serialize(), IO::ByteOrderMark::With, error)) {
    Fail("SerializeToFile", error);
    return false;
  }
  return true;
}

bool DataTable::DeserializeFromFile(const std::string& path) {
  // When the file cannot be read, Deserialize is not reached, so the old rows have to be dropped
  // here.
  rows.clear();
  std::string text;
  std::string error;
  if (!IO::ReadAllText(path, text, error)) {
    Fail("DeserializeFromFile", error);
    return false;
  }
  return Deserialize(text);
}

void DataTable::Fail(std::string_view method, std::string error) {
  // The log text is built before error is moved into the member, since a moved-from string no
  // longer has a known content.
  Engine::Log::Error("StageTools [DataTable." + std::string(method) + "]: " + error);
  lastErrorMessage = std::move(error);
}

}  // namespace StageTools::Data
