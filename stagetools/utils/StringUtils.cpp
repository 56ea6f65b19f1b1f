/*
 * Splits, trims and compares UTF-8 text. Trim removes whole characters: it decodes forwards at the
 * front, and at the back TrailingWhiteSpaceLength first finds where the last character starts. Its
 * result is a view into the caller's text and lives no longer than that, whereas Split copies its
 * pieces.
 */
#include "stagetools/utils/StringUtils.h"

#include "stagetools/utils/Utf8.h"

namespace StageTools::Utils {
namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Length of the white-space character ending at text[end - 1], or 0 when there is none.
std::size_t TrailingWhiteSpaceLength(std::string_view text) {
  // A UTF-8 character has at most four bytes, so four steps back are enough to reach its first
  // byte.
  for (std::size_t length = 1; length <= 4 && length <= text.size(); ++length) {
    const std::size_t start = text.size() - length;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) continue;  // inside a sequence
    const DecodedChar c = DecodeUtf8(text, start);
    // The character must end exactly at the end of text; a space followed by a stray continuation
    // byte has length 1 but was found at 2, so nothing is trimmed.
    return (c.valid && c.length == length && IsWhiteSpace(c.codePoint)) ? length : 0;
  }
  return 0;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // With None there is one piece more than there are separators: "a;;" gives a and two empty
    // pieces, and empty text gives one empty piece.
    if (!piece.empty() || options == SplitOptions::None) pieces.emplace_back(piece);
    if (end == std::string_view::npos) break;
    // After a final separator start equals text.size(), which find and substr both accept.
    start = end + 1;
  }
  return pieces;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty()) {
    const DecodedChar c = DecodeUtf8(text, 0);
    // Bytes that do not decode end the trimming and are kept.
    if (!c.valid || !IsWhiteSpace(c.codePoint)) break;
    text.remove_prefix(c.length);
  }
  while (std::size_t length = TrailingWhiteSpaceLength(text)) text.remove_suffix(length);
  return text;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  // Lowering ASCII letters never changes the length, so texts of different sizes cannot match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

}  // namespace StageTools::Utils
