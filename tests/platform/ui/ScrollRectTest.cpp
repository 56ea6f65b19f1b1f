#include <gtest/gtest.h>

#include "support/UIFixture.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

using namespace Engine;

namespace {

// A 400 x 300 vertical scroll view at (100, 100)-(500, 400) over content 1200 high, its top
// at the view's top (anchored y 0); the scrollable range is anchored y 0 .. 900.
class ScrollRectTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RectTransform* canvas = MakeCanvas();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    view = MakeRect("View", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 250}, {400, 300});
    view->gameObject().AddComponent<Image>();
    content = MakeRect("Content", view, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 1200});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
  }
  float Y() const { return content->AnchoredPosition().y; }

  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionSpansTheScrollableRange) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // top
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), 900, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(Y(), 675, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
  // Content no larger than the view: the position is 0 or 1.
  content->SetSizeDelta({400, 300});
  content->SetAnchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  content->SetAnchoredPosition({0, -10});
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, InertiaDeceleratesAndSettles) {
  content->SetAnchoredPosition({0, 450});
  scroll->SetVelocity({0, 500});
  int changes = 0;
  scroll->onValueChanged.Add([&](Vector2) { ++changes; });
  Frames(1);
  EXPECT_GT(Y(), 450);
  EXPECT_LT(scroll->Velocity().y, 500);
  Frames(600);
  EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
  // 500 * r / (1 - r) / 60 with r = 0.135^(1/60) per frame, less the tail below 1 unit/s.
  EXPECT_NEAR(Y(), 450 + 245.1f, 1.0f);
  const float settled = Y();
  const int changesWhenSettled = changes;
  Frames(10);
  EXPECT_EQ(Y(), settled);
  EXPECT_EQ(changes, changesWhenSettled);
  EXPECT_GT(changes, 10);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackWithoutOvershooting) {
  content->SetAnchoredPosition({0, -120});  // pulled 120 below the top edge
  float previous = Y();
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    EXPECT_GE(Y(), previous);
    EXPECT_LE(Y(), 0.0f);
    previous = Y();
  }
  EXPECT_NEAR(Y(), 0, 0.05f);
  Frames(60);  // the last bit creeps in once the spring's speed has fallen below 1
  EXPECT_NEAR(Y(), 0, 0.002f);
  EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));

  // Beyond the bottom end with speed still on: pulled back to 900.
  content->SetAnchoredPosition({0, 950});
  scroll->SetVelocity({0, 800});
  Frames(180);
  EXPECT_NEAR(Y(), 900, 0.002f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdges) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  content->SetAnchoredPosition({0, 800});
  scroll->SetVelocity({0, 3000});
  Frames(5);
  EXPECT_FLOAT_EQ(Y(), 900);
  scroll->SetVelocity({0, -100000});
  Frames(5);
  EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndLeavesInertia) {
  content->SetAnchoredPosition({0, 300});
  Frames(1);
  Input().PointerDown(0, {300, 200});
  Frames(1);
  Input().PointerMove({300, 220});  // the drag begins here
  Frames(1);
  for (int y = 240; y <= 320; y += 20) {
    Input().PointerMove({300, static_cast<float>(y)});
    Frames(1);
  }
  EXPECT_NEAR(Y(), 400, 1e-3f);  // moved with the pointer since the drag began
  EXPECT_TRUE(scroll->Dragging());
  EXPECT_GT(scroll->Velocity().y, 100);
  Input().PointerUp(0, {300, 320});
  Frames(1);
  EXPECT_FALSE(scroll->Dragging());
  const float released = Y();
  Frames(5);
  EXPECT_GT(Y(), released);  // coasting
  scroll->StopMovement();
  const float stopped = Y();
  Frames(5);
  EXPECT_EQ(Y(), stopped);

  // Past the top edge an elastic view follows the pointer less and less.
  content->SetAnchoredPosition({0, 0});
  Frames(1);
  Input().PointerDown(0, {300, 350});
  Frames(1);
  Input().PointerMove({300, 330});
  Frames(1);
  Input().PointerMove({300, 230});
  Frames(1);
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -100);
  Input().PointerUp(0, {300, 230});
  Frames(180);
  EXPECT_NEAR(Y(), 0, 0.002f);
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivity) {
  content->SetAnchoredPosition({0, 300});
  scroll->SetScrollSensitivity(20);
  Input().PointerMove({300, 250});
  Input().Scroll(-1);  // towards the user: further down the content
  Frames(1);
  EXPECT_FLOAT_EQ(Y(), 320);
  scroll->SetScrollSensitivity(0);
  Input().Scroll(3);
  Frames(1);
  EXPECT_FLOAT_EQ(Y(), 320);
}

}  // namespace
