// Layout rules of the game's own screens: the tutorial shrinks on a small game screen, the
// how-to-play cells stand in two columns from 1024 units and shrink below 480.
#include <gtest/gtest.h>

#include "games/grid/HowToPlay.h"
#include "games/grid/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "support/UIFixture.h"

namespace {

class GridScreensLayoutTest : public UITests::UITest {};

// The scale is the smallest of width / 360, height / 410 and 1. At 800 x 205 the height decides
// with 0.5, and at 1280 x 800 the tutorial is not enlarged.
TEST_F(GridScreensLayoutTest, TheTutorialShrinksUniformlyBelow360By410) {
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<Game::Zivur::Tutorial>();
  struct {
    Engine::Vector2 size;
    float scale;
  } cases[] = {{{300, 410}, 300.0f / 360}, {{800, 205}, 0.5f}, {{360, 410}, 1}, {{1280, 800}, 1}};
  for (const auto& c : cases) {
    // A new capture for each case keeps the count to the one line logged by this resize.
    Engine::LogCapture log;
    tutorial->OnResize(c.size);
    EXPECT_FLOAT_EQ(tutorial->transform().LocalScale().x, c.scale) << c.size.x;
    EXPECT_FLOAT_EQ(tutorial->transform().LocalScale().y, c.scale) << c.size.x;
    EXPECT_EQ(log.Count("On Resize "), 1);
  }
}

TEST_F(GridScreensLayoutTest, HowToPlayCellsTakeTwoColumnsOnAWideViewport) {
  Engine::RectTransform* canvas = MakeCanvas();
  Engine::RectTransform* viewport = MakeRect("ViewPort", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1024, 600});
  Engine::RectTransform* content = MakeRect("Content", viewport);
  auto* grid = content->gameObject().AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize({460, 260});
  Engine::RectTransform* cells[] = {MakeRect("A", content), MakeRect("B", content)};
  auto* screen = Engine::GameObject::Create("HowToPlay")->AddComponent<Game::Zivur::HowToPlay>();
  // The screen works on these three objects, so they are set before the first frame runs.
  screen->ViewPort = viewport;
  screen->Content = content;
  screen->Grid = grid;
  Frames(2);
  // A width of exactly 1024 already gives two columns. Both cells fit in one row, which makes the
  // content 260 + 100 high.
  EXPECT_EQ(grid->ConstraintCount(), 2);
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 260 + 100);
  EXPECT_FLOAT_EQ(cells[1]->AnchoredPosition().x, 460);
  EXPECT_FLOAT_EQ(cells[1]->AnchoredPosition().y, 0);

  // Nothing calls the screen directly; it picks up the new width while the frames run. At 400
  // units the cells stack in one column, the second 260 lower, and the content shrinks by 400 /
  // 480.
  viewport->SetSizeDelta({400, 600});
  Frames(2);
  EXPECT_EQ(grid->ConstraintCount(), 1);
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 2 * 260 + 200);
  EXPECT_FLOAT_EQ(content->LocalScale().x, 400.0f / 480);
  EXPECT_FLOAT_EQ(cells[1]->AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(cells[1]->AnchoredPosition().y, -260);
}

}  // namespace
