/*
 * Logs one line at each of three levels and reads them back through a LogCapture created
 * beforehand.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"

using namespace Engine;

TEST(Log, CaptureSeesEveryLevelInOrder) {
  LogCapture capture;
  Log::Info("one");
  Log::Warning("two");
  Log::Error("three");
  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"one", "two", "three"}));
  // "two" and "three" match.
  EXPECT_EQ(capture.Count("t"), 2);
}
