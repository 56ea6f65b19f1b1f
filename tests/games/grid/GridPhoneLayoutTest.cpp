// The game's screens on a phone held upright (1080 x 1920 at 480 dpi): every button and text
// of the menu, the in-game top bar and the best results with the name dialog lies on the
// screen, and none of the top bar's items hides under the game screen's back button or
// another item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppContent.h"
#include "games/grid/GUI.h"
#include "games/grid/GameController.h"
#include "games/grid/TopScore.h"
#include "games/grid/ZivurMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Rect.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using Game::Zivur::GameController;

class GridPhoneLayoutTest : public AppTests::AppContentTest {
 protected:
  void SetUp() override {
    AppContentTest::SetUp();
    Start(AppTests::Phone);
    App()->LoadScene("GameZivur", true, "");
    ASSERT_TRUE(FramesUntil([] {
      const auto& menu = GameController::Instance().zivurMenu;
      return menu && menu->gameObject().ActiveInHierarchy();
    }));
    Seconds(2);
  }
  // The rectangle on the screen, in pixels.
  static Engine::Rect OnScreen(const Engine::Transform& transform) {
    return OnScreen(dynamic_cast<const Engine::RectTransform&>(transform));
  }
  static Engine::Rect OnScreen(const Engine::RectTransform& rect) {
    Engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }
  static std::string Describe(const Engine::Rect& r) {
    return "(" + std::to_string(r.XMin()) + ", " + std::to_string(r.YMin()) + " to " + std::to_string(r.XMax()) + ", " +
           std::to_string(r.YMax()) + ")";
  }
  // Every active button and non-empty text under `root` is on the screen.
  static void ExpectOnScreen(const Engine::GameObject& root) {
    std::vector<const Engine::RectTransform*> rects;
    for (const auto* button : root.GetComponentsInChildren<Engine::Button>())
      rects.push_back(Engine::RectTransformOf(*button));
    for (const auto* text : root.GetComponentsInChildren<Engine::Text>())
      if (!text->GetText().empty()) rects.push_back(Engine::RectTransformOf(*text));
    ASSERT_FALSE(rects.empty()) << root.Name();
    for (const auto* rect : rects) {
      const Engine::Rect r = OnScreen(*rect);
      EXPECT_TRUE(r.XMin() >= -1 && r.YMin() >= -1 && r.XMax() <= 1081 && r.YMax() <= 1921)
          << root.Name() << "/" << rect->gameObject().Name() << " " << Describe(r);
    }
  }
};

TEST_F(GridPhoneLayoutTest, TheGamesScreensFitAnUprightPhone) {
  auto& controller = GameController::Instance();
  ExpectOnScreen(controller.zivurMenu->gameObject());
  const Engine::Button* back = nullptr;
  for (const auto* button : world->FindObjectsOfType<Engine::Button>())
    if (button->gameObject().Name() == "BackButton") back = button;
  ASSERT_NE(back, nullptr);
  const Engine::Rect backRect = OnScreen(*Engine::RectTransformOf(*back));
  const auto* title = controller.zivurMenu->transform().Find("TitleBG/Title/Text");
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(OnScreen(*title).Overlaps(backRect)) << Describe(OnScreen(*title));

  controller.InitGame("level1");
  Seconds(0.5f);
  Engine::Transform* content = controller.Gui()->gameObject().transform().Find("TopBar/Content");
  ASSERT_NE(content, nullptr);
  Engine::GameObject* bar = &content->gameObject();
  controller.Gui()->FinishGameBtn->SetActive(true);  // as when every consumer is supplied
  Seconds(0.2f);
  ExpectOnScreen(*bar);
  std::vector<std::pair<std::string, Engine::Rect>> items;
  for (const char* name : {"Price", "Consumers", "Clock", "HowToPlay", "Finish"})
    items.emplace_back(name, OnScreen(*bar->transform().Find(name)));
  items.emplace_back("BackButton", backRect);
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      EXPECT_FALSE(items[i].second.Overlaps(items[j].second))
          << items[i].first << " " << Describe(items[i].second) << " and " << items[j].first << " "
          << Describe(items[j].second);

  controller.OpenTopScore("level1", 6738, 80000000);
  Seconds(0.5f);
  auto& topScore = *controller.topScore;
  ASSERT_TRUE(topScore.newHighScoreDialog->ActiveSelf());
  ExpectOnScreen(*topScore.newHighScoreDialog);
  topScore.newRecordName->SetText("Příliš žluťoučký kůň");
  topScore.NewRecordOkHandler();
  Seconds(0.2f);
  // The tables stand one below another, each wide enough for a long name on one line.
  ExpectOnScreen(topScore.gameObject());
  std::vector<Engine::Rect> tables;
  for (const char* name : {"Level1/Table", "Level2/Table", "Level3/Table"})
    tables.push_back(OnScreen(*topScore.tables->Find(name)));
  for (std::size_t i = 0; i + 1 < tables.size(); ++i) EXPECT_GT(tables[i].YMin(), tables[i + 1].YMax() - 1);
  const Engine::Text& name = *topScore.names1[0];
  EXPECT_EQ(name.GetText(), "Příliš žluťoučký kůň");
  EXPECT_LE(name.PreferredWidth(), Engine::RectTransformOf(name)->GetRect().Width());
}

}  // namespace
