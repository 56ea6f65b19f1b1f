/*
 * Checks how command line options turn into the runner's settings, with accepted values up to
 * their limits and a table of bad ones. The parser does more than convert text: it also asks the
 * file system about the content folder, the script and whether the screenshot can be written. A
 * refusal returns false and leaves one line with the reason in the error string.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine/Runner.h"

using namespace Engine;

namespace {

TEST(RunnerOptions, ParsesEveryOption) {
  RunnerOptions o;
  std::string error;
  // The content folder and the script must exist, as the parser refuses missing ones, so their
  // paths are built from the source folder.
  ASSERT_TRUE(ParseRunnerOptions({"--headless", "--platform", "android", "--screen", "1080x1920", "--dpi", "480",
                                  "--seconds", "3", "--content", PROUD_SOURCE_DIR "/content", "--data-dir", "/tmp/x",
                                  "--log-level", "warning", "--script", PROUD_SOURCE_DIR "/tests/e2e/escape.script",
                                  "--fullscreen"},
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
  EXPECT_EQ(o.scriptFile, PROUD_SOURCE_DIR "/tests/e2e/escape.script");
  EXPECT_TRUE(o.platform.fullScreen);
}

// The limits stand right beside values refused in the table below: 16 and 15 pixels, 16384 and
// 16385, 20 and 19.9 dpi. 5184000 frames are 86400 s at 60 a second.
TEST(RunnerOptions, AcceptsTheLimitsOfEachRange) {
  RunnerOptions o;
  std::string error;
  ASSERT_TRUE(ParseRunnerOptions({"--screen", "16x16384", "--dpi", "20", "--frames", "5184000", "--seconds", "86400"},
                                 o, error))
      << error;
  EXPECT_EQ(o.platform.screenWidth, 16);
  EXPECT_EQ(o.platform.screenHeight, 16384);
  EXPECT_FLOAT_EQ(o.platform.dpi, 20);
  EXPECT_EQ(o.frames, 5184000);
  // The sides are swapped so that width and height each meet both limits.
  ASSERT_TRUE(ParseRunnerOptions({"--dpi", "2000", "--screen", "16384x16"}, o, error)) << error;
}

// The parser has to find out whether the file can be written, here in folders that do not exist
// yet, without leaving the file itself.
TEST(RunnerOptions, ScreenshotCheckLeavesNoFileBehind) {
  const auto folder = std::filesystem::temp_directory_path() / ("proud-shot-" + std::to_string(::getpid()));
  const auto file = folder / "nested" / "shot.png";
  RunnerOptions o;
  std::string error;
  ASSERT_TRUE(ParseRunnerOptions({"--screenshot", file.string()}, o, error)) << error;
  EXPECT_EQ(o.screenshotFile, file.string());
  EXPECT_FALSE(std::filesystem::exists(file));
  // Removes whatever folders the check made; with none there it does nothing.
  std::filesystem::remove_all(folder);
}

TEST(RunnerOptions, RejectsBadOptionsWithOneLine) {
  // Each message is only the start of the expected error, so the wording after it may vary. Some
  // values are easy to let through: nan compares false with both limits, 1e19 is too large for a
  // signed 64-bit integer, and 96dpi begins with a valid number.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--platform", "amiga"}, "unknown platform 'amiga'"},
      {{"--screen", "1080"}, "--screen expects"},
      {{"--screen", "0x100"}, "--screen expects"},
      {{"--dpi", "-1"}, "--dpi expects"},
      {{"--frames", "2.5"}, "--frames expects"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--content", "/nonexistent"}, "content folder not found: /nonexistent"},
      // Numbers that are not finite, out of range or not a number at all.
      {{"--seconds", "nan"}, "--seconds expects"},
      {{"--seconds", "inf"}, "--seconds expects"},
      {{"--seconds", "-1"}, "--seconds expects"},
      {{"--seconds", "86401"}, "--seconds expects"},
      {{"--seconds", "1e300"}, "--seconds expects"},
      {{"--seconds", ""}, "--seconds expects"},
      {{"--frames", "nan"}, "--frames expects"},
      {{"--frames", "1e19"}, "--frames expects"},
      {{"--frames", "5184001"}, "--frames expects"},
      {{"--frames", "-3"}, "--frames expects"},
      {{"--dpi", "nan"}, "--dpi expects"},
      {{"--dpi", "inf"}, "--dpi expects"},
      {{"--dpi", "0"}, "--dpi expects"},
      {{"--dpi", "19.9"}, "--dpi expects"},
      {{"--dpi", "2001"}, "--dpi expects"},
      {{"--dpi", "96dpi"}, "--dpi expects"},
      {{"--screen", "15x800"}, "--screen expects"},
      {{"--screen", "1280x16385"}, "--screen expects"},
      {{"--screen", "99999999999999999999x10"}, "--screen expects"},
      {{"--screen", "-1280x800"}, "--screen expects"},
      // A missing value, also when the next option stands in its place.
      {{"--content", "--data-dir", "/tmp"}, "option --content needs a value"},
      {{"--platform", "--headless"}, "option --platform needs a value"},
      {{"--screenshot"}, "option --screenshot needs a value"},
      // Files that cannot be used.
      {{"--script", "/tmp"}, "--script: /tmp is a folder"},
      {{"--script", "/nonexistent/s.script"}, "--script: /nonexistent/s.script not found"},
      {{"--screenshot", "/tmp"}, "--screenshot: cannot write /tmp"},
#ifndef __EMSCRIPTEN__  // the browser build's /proc is a writable folder of its own
      {{"--screenshot", "/proc/proud.png"}, "--screenshot: cannot write /proc/proud.png"},
#endif
      {{"--screenshot", "/dev/null/x/proud.png"}, "--screenshot: cannot write /dev/null/x/proud.png"},
  };
  for (const auto& [args, message] : cases) {
    RunnerOptions o;
    std::string error;
    EXPECT_FALSE(ParseRunnerOptions(args, o, error));
    // rfind from position 0 can match nowhere but at the start.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
