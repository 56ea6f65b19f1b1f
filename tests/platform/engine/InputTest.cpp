#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/InputScript.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

using InputTest = TestSupport::EngineTest;

TEST_F(InputTest, KeyPressIsDownForOneFrameThenUp) {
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
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 1.0f);
  world->input().PointerMove({30, 20});
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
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
  auto& in = world->input();
  in.TouchBegin(3, {100, 100});
  in.TouchBegin(5, {400, 100});
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(100, 100));
  in.TouchMove(3, {110, 90});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(110, 90));
  in.TouchEnd(3, {110, 90});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // still listed in its last frame
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
}

TEST(InputScript, ParsesEventsAndRejectsBadLines) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse("# comment\n0.5 pointer down 10 20\n1 key Escape\n2 touch begin 0 1 2 # x\n3 quit\n", error))
      << error;
  const std::pair<const char*, const char*> bad[] = {
      {"abc key Escape", "line 1: expected a time"},
      {"1 key Nope", "line 1: bad argument 'Nope'"},
      {"\n1 pointer down 10", "line 2: unknown event or wrong number of arguments"},
      {"1 jump", "line 1: unknown event"},
  };
  for (auto [text, message] : bad) {
    EXPECT_FALSE(script.Parse(text, error));
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
}

}  // namespace
