#include <gtest/gtest.h>

#include "platform/engine/Runner.h"

using namespace Engine;

namespace {

TEST(RunnerOptions, ParsesEveryOption) {
  RunnerOptions o;
  std::string error;
  ASSERT_TRUE(ParseRunnerOptions({"--headless", "--platform", "android", "--screen", "1080x1920", "--dpi", "480",
                                  "--seconds", "3", "--content", PROUD_SOURCE_DIR "/content", "--data-dir", "/tmp/x",
                                  "--log-level", "warning", "--script", "s.txt"},
                                 o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.platform.kind, RuntimePlatform::Android);
  EXPECT_EQ(o.platform.screenWidth, 1080);
  EXPECT_EQ(o.platform.screenHeight, 1920);
  EXPECT_FLOAT_EQ(o.platform.dpi, 480);
  EXPECT_DOUBLE_EQ(o.seconds, 3);
  EXPECT_EQ(o.platform.dataDir, "/tmp/x");
  EXPECT_EQ(o.logLevel, LogLevel::Warning);
  EXPECT_EQ(o.scriptFile, "s.txt");
}

TEST(RunnerOptions, RejectsBadOptionsWithOneLine) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--platform", "amiga"}, "unknown platform 'amiga'"},
      {{"--screen", "1080"}, "--screen expects"},
      {{"--screen", "0x100"}, "--screen expects"},
      {{"--dpi", "-1"}, "--dpi expects"},
      {{"--frames", "2.5"}, "--frames expects"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--content", "/nonexistent"}, "content folder not found: /nonexistent"},
  };
  for (const auto& [args, message] : cases) {
    RunnerOptions o;
    std::string error;
    EXPECT_FALSE(ParseRunnerOptions(args, o, error));
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
