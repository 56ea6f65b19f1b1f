/*
 * Reads numbers and booleans from text and gives none rather than a partial result. Floating-point
 * text is trimmed, tried as a NaN or infinity word, checked against the decimal grammar and only
 * then handed to strtof or strtod, which alone would also take hexadecimal forms and ignore
 * trailing characters. Integers are accumulated digit by digit in 64 bits. The numeric parsers
 * trim ASCII white space only, while ParseBool uses the Unicode-aware Trim.
 */
#include "stagetools/utils/NumberParse.h"

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "stagetools/utils/StringUtils.h"

namespace StageTools::Utils {
namespace {

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return;
// unlike std::isspace, the test does not depend on the C locale.
bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimAsciiSpace(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text is [sign] (digits [. digits] | . digits) [(e|E) [sign] digits].
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  // Moves the shared i past a run of digits and returns its length, which may be 0.
  auto digits = [&] {
    std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
  // "+" fail.
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent mark needs at least one digit after it: "1e" and "1e+" are rejected.
    if (digits() == 0) return false;
  }
  // Characters left over, as in "1,5" or "12px", make the whole text invalid.
  return i == text.size();
}

// NaN or a signed infinity written as a word; none for anything else.
template <typename T>
std::optional<T> ParseSymbol(std::string_view text) {
  // Tested before the sign is taken off, so "-NaN" is not accepted.
  if (EqualsIgnoreAsciiCase(text, "NaN")) return std::numeric_limits<T>::quiet_NaN();
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (EqualsIgnoreAsciiCase(text, "Infinity")) {
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  }
  return std::nullopt;
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
  text = TrimAsciiSpace(text);
  if (std::optional<T> symbol = ParseSymbol<T>(text)) return symbol;
  // Past this check the conversion consumes the whole text, so no end pointer is needed.
  if (!IsDecimalNumber(text)) return std::nullopt;
  // strtod reads the C locale's decimal point; hand it that character.
  std::string copy(text);
  const char point = *std::localeconv()->decimal_point;
  if (point != '.') {
    for (char& c : copy) {
      if (c == '.') c = point;
    }
  }
  // Converting straight to T rounds once; going through double for a float could round twice.
  if constexpr (std::is_same_v<T, float>) return std::strtof(copy.c_str(), nullptr);
  else return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  text = TrimAsciiSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Blank text or a lone sign gives none, not 0.
  if (text.empty()) return std::nullopt;
  // The negative side reaches one further: 2147483648 is accepted only after a minus.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    // Since value was within limit before this step, it stays below about 2.2e10 and cannot
    // overflow 64 bits, however many digits follow.
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreAsciiCase(text, "true")) return true;
  if (EqualsIgnoreAsciiCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace StageTools::Utils
