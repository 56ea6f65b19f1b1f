#pragma once
// Numbers to text, in the formats the user interface and the logs use.
//
// - Czech grouped integers ("#,##0" of the "cs-CZ" culture): thousands grouped by the
//   no-break space U+00A0, no decimals, halves rounded away from zero: 1234567 gives
//   "1 234 567" (with U+00A0), 2.5f gives "3", -2.5f gives "-3".
// - Minutes and seconds ("{0}:{1:00}") of a time span in 100-nanosecond ticks.
// - The general format of the current culture, which formats like the invariant culture:
//   decimal point, no grouping, the shortest text that reads back to the same value.
#include <cstdint>
#include <string>

namespace StageTools::Utils {

// 100-nanosecond ticks per second and per minute.
inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;

// Czech grouped integer. A float is first reduced to 7 significant digits and a double to
// 15, as the culture's custom formats do (an exact half of the last kept digit goes away
// from zero: 1234566.5f gives "1 234 567"), and then rounded to a whole number half away from
// zero; so 0.49999997f, whose 7 digits read 0.5000000, gives "1". A result of zero has no
// sign. Not-a-number gives "NaN", the infinities "∞" and "-∞".
std::string FormatCsGrouped(std::int32_t value);
std::string FormatCsGrouped(float value);
std::string FormatCsGrouped(double value);

// "{0}:{1:00}": the minutes part (0-59, unpadded) and the seconds part (two digits) of the
// span; 61 minutes 5 seconds give "1:05". The parts of a negative span are negative, as the
// span's own parts are ("-1:-05" for minus 65 seconds).
std::string FormatMinutesSeconds(std::int64_t ticks);

// General format: the shortest digits that read back to the same float (double), written
// plainly while the value has at most 9 (float) or 15 (double) digits before the point
// (more when the shortest digits are that long) and is at least 0.0001; otherwise in
// exponent form with at least two exponent digits: 2.909091f gives "2.909091", 1500 gives
// "1500", 1e9f gives "1E+09", 1e20 gives "1E+20", 0.00001 gives "1E-05". Negative zero
// gives "0"; not-a-number gives "NaN", the infinities "Infinity" and "-Infinity".
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);

}  // namespace StageTools::Utils
