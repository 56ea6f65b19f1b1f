/*
 * Checks local time to Unix time conversion in a fixed time zone, and the text forms of dates and
 * minute counts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "stagetools/utils/DateTimeUtils.h"

using namespace StageTools::Utils;

namespace {

// Sets the process's time zone for the test's lifetime.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) previous = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (previous) setenv("TZ", previous->c_str(), 1);
    else unsetenv("TZ");
    // The C library keeps its own zone data, so tzset must follow each change of TZ.
    tzset();
  }

 private:
  // Empty when TZ was not set, in which case the destructor removes the variable.
  std::optional<std::string> previous;
};

}  // namespace

TEST(DateTimeUtils, ConvertsLocalTimeToUnixTimeWithSummerTime) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the time zone cannot be set under emscripten (TZ has no effect)";
#endif
  // POSIX offsets count westwards, so CET-1 is one hour ahead of UTC.
  TimeZone prague("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(DateTimeUtils::ConvertToTimestamp({2024, 1, 15, 12, 0, 0, 0}), 1705316400.0);  // 11:00 UTC
  EXPECT_EQ(DateTimeUtils::ConvertToTimestamp({2024, 7, 15, 12, 0, 0, 0}), 1721037600.0);  // 10:00 UTC
  // One o'clock local is midnight UTC; 5,000,000 ticks of 100 ns make the half second.
  EXPECT_EQ(DateTimeUtils::ConvertToTimestamp({1970, 1, 1, 1, 0, 0, 5'000'000}), 0.5);
  const double now = DateTimeUtils::UnixTimestamp();
  EXPECT_NEAR(now, static_cast<double>(std::time(nullptr)), 2.0);
}

TEST(DateTimeUtils, FormatsText) {
  EXPECT_EQ(DateTimeUtils::ToISO8601({2024, 3, 5, 7, 8, 9, 1234}), "2024-03-05T07:08:09");
  EXPECT_EQ(DateTimeUtils::ToISO8601({987, 12, 31, 23, 59, 59, 0}), "0987-12-31T23:59:59");
  const std::pair<int, std::string> hours[] = {{75, "1:15"}, {65, "1:05"}, {5, "0:05"}, {600, "10:00"},
                                               {0, "0:00"},  {59, "0:59"}, {-75, "-1:15"}};
  for (const auto& [minutes, text] : hours) EXPECT_EQ(DateTimeUtils::FormatMinutesToHours(minutes), text);
}
