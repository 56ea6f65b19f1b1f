#pragma once
// The cells of one line of a CSV file, with the line's raw text.
#include <string>
#include <vector>

namespace StageTools::IO {

class CsvRow : public std::vector<std::string> {
 public:
  using std::vector<std::string>::vector;

  // The text of the line last read into this row or written from it.
  const std::string& LineText() const { return lineText; }
  void SetLineText(std::string text) { lineText = std::move(text); }

 private:
  std::string lineText;
};

}  // namespace StageTools::IO
