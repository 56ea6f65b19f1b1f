#include "stagetools/utils/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace StageTools::Utils {
namespace {

constexpr const char* NoBreakSpace = "\xC2\xA0";

// Decimal digits of a finite, non-zero magnitude: value = 0.d1d2d3... × 10^scale.
struct Digits {
  std::string digits;  // no leading or trailing zeros
  int scale = 0;
};

// Splits the output of "%.Ne" (a digit, the decimal point, digits, 'e', the exponent) into
// digits and scale. The decimal point is skipped whatever character the C locale uses.
Digits ParseExponentForm(const char* text) {
  Digits result;
  const char* p = text;
  while (*p && *p != 'e' && *p != 'E') {
    if (*p >= '0' && *p <= '9') result.digits += *p;
    ++p;
  }
  int exponent = (*p == 'e' || *p == 'E') ? std::atoi(p + 1) : 0;
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  result.scale = exponent + 1;
  return result;
}

template <typename T>
T ReadBack(const char* text) {
  if constexpr (std::is_same_v<T, float>) return std::strtof(text, nullptr);
  else return std::strtod(text, nullptr);
}

// The fewest significant digits (1..maxPrecision) that read back to the same value.
template <typename T>
Digits ShortestDigits(T magnitude, int maxPrecision) {
  char buffer[64];
  for (int precision = 1; precision < maxPrecision; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(magnitude));
    if (ReadBack<T>(buffer) == magnitude) return ParseExponentForm(buffer);
  }
  std::snprintf(buffer, sizeof buffer, "%.*e", maxPrecision - 1, static_cast<double>(magnitude));
  return ParseExponentForm(buffer);
}

// Keeps the first count digits, rounding the rest off half away from zero; a carry can add a
// digit in front (and raise the scale).
Digits RoundDigits(Digits number, int count) {
  if (count < 0 || static_cast<int>(number.digits.size()) <= count) return number;
  const auto kept = static_cast<std::size_t>(count);
  const bool roundUp = number.digits[kept] >= '5';
  number.digits.resize(kept);
  if (roundUp) {
    std::size_t i = kept;
    while (i > 0 && number.digits[i - 1] == '9') number.digits[--i] = '0';
    if (i == 0) {
      number.digits.insert(number.digits.begin(), '1');
      ++number.scale;
    } else {
      ++number.digits[i - 1];
    }
  }
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  return number;
}

// The exact decimal expansion of a double has at most 767 significant digits.
constexpr int kExactDigits = 800;

// precision significant digits, the exact value's halves rounded away from zero (printf's own
// rounding would take them to even).
Digits SignificantDigits(double magnitude, int precision) {
  char buffer[kExactDigits + 32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kExactDigits, magnitude);
  return RoundDigits(ParseExponentForm(buffer), precision);
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += NoBreakSpace;
    out += digits[i];
  }
  return out;
}

// The whole number nearest to 0.d1d2... × 10^scale, halves away from zero, as digits.
std::string RoundToWhole(const Digits& number) {
  if (number.scale < 0) return "0";
  const Digits whole = RoundDigits(number, number.scale);
  if (whole.digits.empty()) return "0";
  return whole.digits + std::string(static_cast<std::size_t>(whole.scale) - whole.digits.size(), '0');
}

std::string CsGroupedFloating(double value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
  if (value == 0) return "0";
  std::string whole = RoundToWhole(SignificantDigits(std::fabs(value), precision));
  if (whole == "0") return whole;
  return (value < 0 ? "-" : "") + GroupThousands(whole);
}

template <typename T>
std::string General(T value, int maxPrecision, int plainDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  const Digits number = ShortestDigits<T>(std::fabs(value), maxPrecision);
  const int count = static_cast<int>(number.digits.size());
  const int limit = count > plainDigits ? count : plainDigits;
  std::string out = value < 0 ? "-" : "";
  if (number.scale > limit || number.scale < -3) {
    out += number.digits[0];
    if (count > 1) out += "." + number.digits.substr(1);
    const int exponent = number.scale - 1;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return out + buffer;
  }
  if (number.scale <= 0) return out + "0." + std::string(static_cast<std::size_t>(-number.scale), '0') + number.digits;
  if (number.scale >= count) return out + number.digits + std::string(static_cast<std::size_t>(number.scale - count), '0');
  const auto point = static_cast<std::size_t>(number.scale);
  return out + number.digits.substr(0, point) + "." + number.digits.substr(point);
}

}  // namespace

std::string FormatCsGrouped(std::int32_t value) {
  const std::int64_t wide = value;
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  return (wide < 0 ? "-" : "") + GroupThousands(digits);
}

std::string FormatCsGrouped(float value) { return CsGroupedFloating(value, 7); }

std::string FormatCsGrouped(double value) { return CsGroupedFloating(value, 15); }

std::string FormatMinutesSeconds(std::int64_t ticks) {
  const std::int64_t minutes = ticks / TicksPerMinute % 60;
  const std::int64_t seconds = ticks / TicksPerSecond % 60;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%lld:%s%02lld", static_cast<long long>(minutes), seconds < 0 ? "-" : "",
                static_cast<long long>(seconds < 0 ? -seconds : seconds));
  return buffer;
}

std::string FormatGeneral(float value) { return General<float>(value, 9, 9); }

std::string FormatGeneral(double value) { return General<double>(value, 17, 15); }

}  // namespace StageTools::Utils
