#pragma once
// Local date-times: Unix time, a fixed text form, minutes as hours.
#include <cstdint>
#include <string>

namespace StageTools::Utils {

// A calendar date and wall-clock time, read as local time.
struct DateTime {
  int year = 1970, month = 1, day = 1;  // month and day 1-based
  int hour = 0, minute = 0, second = 0;
  std::int32_t ticks = 0;  // fraction of the second in 100-nanosecond ticks, 0..9 999 999

  // The current local date and time.
  static DateTime Now();

  bool operator==(const DateTime&) const = default;
};

class DateTimeUtils {
 public:
  // ConvertToTimestamp(DateTime::Now()).
  static double UnixTimestamp();

  // Seconds, with the fraction, from 1970-01-01 00:00:00 universal time to the local
  // date-time value, with the time zone's offset in force at value (so summer time counts).
  static double ConvertToTimestamp(const DateTime& value);

  // "yyyy-MM-ddTHH:mm:ss": 2024-03-05T07:08:09; no fraction, no time zone.
  static std::string ToISO8601(const DateTime& dateTime);

  // Whole hours, a colon and the remaining minutes in two digits: 75 gives "1:15", 5 gives
  // "0:05"; negative minutes get a leading minus (-75 gives "-1:15").
  static std::string FormatMinutesToHours(int minutes);
};

}  // namespace StageTools::Utils
