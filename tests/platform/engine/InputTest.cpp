/*
 * Checks the path of input from device events to the state a frame sees. Events are queued on an
 * input device, and the next frame start turns them into held, down and up states, touches and
 * typed text. InputScript sits in front of this: Parse checks a whole script, and FeedUntil hands
 * the events due by a given time to the device. The script tests therefore work with a bare
 * InputDevice and call BeginFrame themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Input.h"
#include "platform/engine/InputScript.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

using InputTest = TestSupport::EngineTest;

TEST_F(InputTest, KeyPressIsDownForOneFrameThenUp) {
  // A press without a release: the key still reads as down for one frame and as up in the next.
  world->input().KeyPress(KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, MouseButtonsAndWheel) {
  world->input().PointerDown(0, {10, 20});
  world->input().Scroll(1);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
  // One wheel step reads as 0.1 on the axis but as 1.0 in the scroll delta.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 1.0f);
  world->input().PointerMove({30, 20});
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // The wheel value lasts one frame, while the button stays held until its release.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
  world->input().PointerUp(0, {30, 20});
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TouchPhasesAndMouseEmulationOnTouchDevices) {
  PlatformConfig android;
  android.kind = RuntimePlatform::Android;
  MakeWorld(android);
  // Taken after MakeWorld so that it belongs to the world the test steps.
  auto& in = world->input();
  in.TouchBegin(3, {100, 100});
  in.TouchBegin(5, {400, 100});
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The first finger also drives the mouse: button 0 and the pointer follow finger 3, not finger
  // 5.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(100, 100));
  in.TouchMove(3, {110, 90});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
  // Finger 5 sent nothing in this frame, so it is listed as stationary.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(110, 90));
  in.TouchEnd(3, {110, 90});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // still listed in its last frame
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  // Finger 5 has moved from index 1 to 0: an index is good for one frame only, and the finger id
  // is what identifies a touch.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
}

TEST(InputScript, ParsesEventsAndRejectsBadLines) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse("# comment\n0.5 pointer down 10 20\n1 key Escape\n2 touch begin 0 1 2 # x\n3 quit\n", error))
      << error;
  // Blank lines count in the line numbers, as the third case shows.
  const std::pair<const char*, const char*> bad[] = {
      {"abc key Escape", "line 1: expected a time"},
      {"1 key Nope", "line 1: bad argument 'Nope'"},
      {"\n1 pointer down 10", "line 2: unknown event or wrong number of arguments"},
      {"1 jump", "line 1: unknown event"},
  };
  for (auto [text, message] : bad) {
    EXPECT_FALSE(script.Parse(text, error));
    // rfind from position 0 can match only at the start, so this tests for a prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
}

// The limits shown here: pointer buttons 0 to 2, whole finger ids from 0 with 32 already too
// large, and finite numbers that fit a float. 1e39 is a valid double but lies above the largest
// float, about 3.4e38.
TEST(InputScript, OutOfRangeValuesAreParseErrorsNamingTheLine) {
  const std::pair<const char*, const char*> bad[] = {
      {"1 pointer down 10 20 3", "line 1: bad argument '3': pointer buttons are 0, 1 and 2"},
      {"1 pointer up 10 20 -1", "line 1: bad argument '-1'"},
      {"1 pointer down 10 20 1.5", "line 1: bad argument '1.5'"},
      {"1 pointer down 10 20 99999999999", "line 1: bad argument '99999999999'"},
      {"0 quit\n1 touch begin -1 10 10", "line 2: bad argument '-1': finger ids"},
      {"1 touch move 2.5 10 10", "line 1: bad argument '2.5': finger ids"},
      {"1 touch end 1e12 10 10", "line 1: bad argument '1e12': finger ids"},
      {"1 touch cancel 32 10 10", "line 1: bad argument '32': finger ids"},
      {"1 pointer move nan 10", "line 1: bad argument 'nan': expected a finite number"},
      {"1 pointer move 10 inf", "line 1: bad argument 'inf': expected a finite number"},
      {"1 accel 0 -infinity 0", "line 1: bad argument '-infinity'"},
      {"1 scroll 1e300", "line 1: bad argument '1e300': out of range"},
      {"1 pointer move 1e39 0", "line 1: bad argument '1e39': out of range"},
      {"1 keyboard 2", "line 1: bad argument '2': expected 0 or 1"},
      {"nan quit", "line 1: expected a time"},
      {"inf quit", "line 1: expected a time"},
      {"1e9 quit", "line 1: expected a time"},
  };
  for (auto [text, message] : bad) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.Parse(text, error)) << text;
    EXPECT_EQ(error.rfind(message, 0), 0u) << text << " -> " << error;
    EXPECT_TRUE(script.Finished()) << "a rejected script feeds nothing";
  }
}

// "text" types the rest of its line, whole UTF-8 characters, into the frame it falls in.
TEST(InputScript, TextEventsTypeTheRestOfTheLine) {
  InputScript script;
  std::string error;
  // Spaces around the text and the trailing comment are dropped, but the two spaces inside it must
  // survive.
  ASSERT_TRUE(script.Parse("1 text   Příliš žluťoučký  kůň   # a name\n2 text x\n", error)) << error;
  InputDevice input;
  // Feeding only queues the text; it shows up in the state at the next BeginFrame.
  script.FeedUntil(1, input);
  input.BeginFrame(0.1f);
  EXPECT_EQ(input.State().inputString, "Příliš žluťoučký  kůň");
  input.BeginFrame(0.1f);
  EXPECT_EQ(input.State().inputString, "");  // typed once
  script.FeedUntil(2, input);
  input.BeginFrame(0.1f);
  EXPECT_EQ(input.State().inputString, "x");
  const std::pair<std::string, const char*> bad[] = {
      {"1 text", "line 1: text needs the characters to type"},
      {"1 text   # only a comment", "line 1: text needs the characters to type"},
      {"1 text P\xF8\xEDli\xB9", "line 1: text is not valid UTF-8"},  // Latin-2 bytes
      {"1 text \xC0\xAF", "line 1: text is not valid UTF-8"},          // an overlong '/'
      {"1 text " + std::string(InputScript::kMaxTextBytes + 1, 'a'), "line 1: text longer than 4096 bytes"},
  };
  for (const auto& [text, message] : bad) {
    EXPECT_FALSE(script.Parse(text, error)) << text;
    // The whole message is compared here, not just its start.
    EXPECT_EQ(error, message) << text;
  }
}

TEST(InputScript, TheShippedExampleScriptsParse) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PROUD_SOURCE_DIR "/tests/e2e")) {
    if (entry.path().extension() != ".script") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.Parse(text.str(), error)) << entry.path() << ": " << error;
    ++count;
  }
  // Guards against a wrong folder, where the loop would find nothing and pass.
  EXPECT_GE(count, 3);
}

TEST(InputScript, FeedsTheParsedValuesInTimeOrder) {
  InputScript script;
  std::string error;
  // The lines are deliberately out of order: 0.2 comes before 0.1. Finger 31 is the highest id
  // accepted.
  ASSERT_TRUE(script.Parse("0.2 touch begin 31 5 6\n0.1 pointer down 10 20 2\n0.3 keyboard 1\n0.5 quit\n", error))
      << error;
  InputDevice input;
  // Feeds the events at 0.1, 0.2 and 0.3 in one go and returns false, because the quit at 0.5 is
  // not yet due.
  EXPECT_FALSE(script.FeedUntil(0.35, input));
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_TRUE(input.State().buttonHeld[2]);
  EXPECT_EQ(input.State().mousePosition, Vector2(10, 20));
  ASSERT_EQ(input.State().touches.size(), 1u);
  EXPECT_EQ(input.State().touches[0].fingerId, 31);
  EXPECT_TRUE(input.State().keyboardVisible);
  EXPECT_FALSE(script.Finished());
  // An event is due when the time equals its own, and reaching the quit returns true.
  EXPECT_TRUE(script.FeedUntil(0.5, input));
  EXPECT_TRUE(script.Finished());
}

}  // namespace
