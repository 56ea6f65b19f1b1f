#pragma once
// Text to numbers in the current culture's format, which is the invariant one: an optional
// sign, digits with an optional decimal point ('.') and an optional exponent, surrounded by
// optional white space. Nothing else is accepted: a decimal comma or a group separator makes
// the text invalid rather than being read some other way. "NaN", "Infinity" and "-Infinity"
// are read in any letter case; values beyond the type's range read as infinities.
#include <cstdint>
#include <optional>
#include <string_view>

namespace StageTools::Utils {

std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Optional white space, an optional sign and decimal digits; none when out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// "true" or "false" in any letter case, surrounding white space ignored.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace StageTools::Utils
