/*
 * Reads the system clock into local calendar fields and turns such fields into Unix time or text.
 * Now and ConvertToTimestamp go opposite ways through localtime_r and mktime, which both follow
 * the process's time zone. The fraction of a second travels separately in ticks, because std::tm
 * has no such field.
 */
#include "stagetools/utils/DateTimeUtils.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace StageTools::Utils {

DateTime DateTime::Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto sinceEpoch = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(now.time_since_epoch());
  std::int64_t seconds = sinceEpoch.count() / 10'000'000;
  std::int64_t fraction = sinceEpoch.count() % 10'000'000;
  // Division truncates toward zero, so a time before 1970 leaves a negative remainder: -5 000 000
  // ticks give 0 seconds and -5 000 000, corrected here to -1 second and 5 000 000.
  if (fraction < 0) fraction += 10'000'000, --seconds;
  const std::time_t clock = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&clock, &local);
  DateTime result;
  // std::tm counts years from 1900 and months from 0; ConvertToTimestamp takes the same offsets
  // off again.
  result.year = local.tm_year + 1900;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = local.tm_sec;
  result.ticks = static_cast<std::int32_t>(fraction);
  return result;
}

double DateTimeUtils::UnixTimestamp() { return ConvertToTimestamp(DateTime::Now()); }

double DateTimeUtils::ConvertToTimestamp(const DateTime& value) {
  std::tm local{};
  local.tm_year = value.year - 1900;
  local.tm_mon = value.month - 1;
  local.tm_mday = value.day;
  local.tm_hour = value.hour;
  local.tm_min = value.minute;
  local.tm_sec = value.second;
  local.tm_isdst = -1;  // let the time zone rules decide whether summer time applies
  const std::time_t seconds = std::mktime(&local);
  return static_cast<double>(seconds) + static_cast<double>(value.ticks) / 1e7;
}

std::string DateTimeUtils::ToISO8601(const DateTime& dateTime) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", dateTime.year, dateTime.month, dateTime.day,
                dateTime.hour, dateTime.minute, dateTime.second);
  return buffer;
}

std::string DateTimeUtils::FormatMinutesToHours(int minutes) {
  // Widened before negation, since the negative of the smallest int does not fit an int.
  const std::int64_t magnitude = minutes < 0 ? -static_cast<std::int64_t>(minutes) : minutes;
  const std::int64_t rest = magnitude % 60;
  // The sign is written on its own because a zero hour cannot carry it: -5 gives "-0:05".
  return (minutes < 0 ? "-" : "") + std::to_string(magnitude / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

}  // namespace StageTools::Utils
