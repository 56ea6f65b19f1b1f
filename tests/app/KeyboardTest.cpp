// Keyboard use of the real application: the focus order over the main screen, its labels and
// the phone's tiles, Enter on a menu entry and on a label, arrows taken by a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/content/ContentManager.h"
#include "app/content/DesktopHtmlContent.h"
#include "app/menu/Menu.h"
#include "app/menu/MenuButton.h"
#include "app/menu/MenuPhone.h"
#include "app/menu/MenuPhoneButton.h"
#include "app/screens/MainScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Selectable.h"
#include "scene/CameraSetup.h"
#include "scene/LocationPoint.h"
#include "scene/LocationPointLabel.h"
#include "scene/SceneCameraControl.h"
#include "tests/app/AppContent.h"

namespace AppTests {

using Engine::KeyboardNavigation;
using Engine::KeyCode;

class KeyboardTest : public AppContentTest {
 protected:
  void Press(KeyCode key) {
    world->input().KeyPress(key);
    Frames(1);
  }
  // The path of an object below the main screen, "Menu/Buttons/MenuButton/Icon".
  static std::string PathOf(const Engine::GameObject* object) {
    std::string path;
    for (const Engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
      if (t->gameObject().GetComponent<Game::MainScreen>()) break;
      path = t->gameObject().Name() + (path.empty() ? "" : "/" + path);
    }
    return path;
  }
  // The focus after each Tab until it comes back to the first.
  std::vector<std::string> TabRound() {
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
      Press(KeyCode::Tab);
      const std::string focused = PathOf(&KeyboardNavigation::Current().Focused()->gameObject());
      if (!seen.empty() && focused == seen.front()) break;
      seen.push_back(focused);
    }
    return seen;
  }
};

TEST_F(KeyboardTest, TabFollowsTheMainScreensReadingOrderAndEnterOpensAMenuEntry) {
  // The pages too, for the content panel to show one.
  std::filesystem::copy(PROUD_SOURCE_DIR "/content/data", dir.Path() / "content" / "data",
                        std::filesystem::copy_options::recursive);
  Start(DesktopPc);
  const std::string icon = "Menu/Buttons/MenuButton/Icon";
  // The screen's own controls, then the labels of the location points drawn under them.
  std::vector<std::string> expected{"FullscreenButton", "Logo", icon, "FilterButton", icon, icon, icon, icon, icon};
  const auto labels = Engine::FindObjectsOfType<Game::LocationPointLabel>();
  ASSERT_GE(labels.size(), 5u);
  expected.insert(expected.end(), labels.size(), "Popisky/Label/Panel");
  EXPECT_EQ(TabRound(), expected);
  Game::Menu* menu = Game::MainScreen::Current()->menu.Get();
  const auto iconOf = [&](std::size_t i) {
    return menu->MenuButtons().at(i)->transform().Find("Icon")->gameObject().GetComponent<Engine::Selectable>();
  };
  // The focus is on the first icon again (the round ended there): down to the second, Enter.
  Press(KeyCode::Tab);
  Press(KeyCode::Tab);
  ASSERT_EQ(KeyboardNavigation::Current().Focused(), iconOf(0));
  Press(KeyCode::DownArrow);
  ASSERT_EQ(KeyboardNavigation::Current().Focused(), iconOf(1));
  Press(KeyCode::UpArrow);
  Press(KeyCode::Return);
  Seconds(2);
  EXPECT_TRUE(menu->Opened());
  EXPECT_EQ(menu->SelectedIndex(), 0);
  const auto* page = dynamic_cast<Game::DesktopHtmlContent*>(menu->contentManager->CurrentContent());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(FramesUntil([page] { return !page->Loading(); }));

  // The page shown takes the arrows; Tab still moves the focus.
  Engine::Selectable* before = KeyboardNavigation::Current().Focused();
  Press(KeyCode::DownArrow);
  EXPECT_EQ(KeyboardNavigation::Current().Focused(), before);
  Press(KeyCode::Tab);
  EXPECT_NE(KeyboardNavigation::Current().Focused(), before);
}

TEST_F(KeyboardTest, EnterOnALabelFliesToItsView) {
  Start(Tablet);
  Engine::Ref<Game::SceneCameraControl> camera = Engine::FindObjectOfType<Game::SceneCameraControl>();
  ASSERT_NE(camera, nullptr);
  // The label of a view that opens no detail scene or game.
  const auto controls = KeyboardNavigation::Current().Controls();
  const auto label = std::find_if(controls.begin(), controls.end(), [](Engine::Selectable* s) {
    const auto* l = s->gameObject().GetComponentInParent<Game::LocationPointLabel>();
    const Game::CameraSetup* setup = l && l->SourcePoint() ? l->SourcePoint()->cameraSetup.Get() : nullptr;
    return setup && setup->detailSceneName.empty() && setup->gameName.empty();
  });
  ASSERT_NE(label, controls.end());
  const Game::CameraSetup* target =
      (*label)->gameObject().GetComponentInParent<Game::LocationPointLabel>()->SourcePoint()->cameraSetup.Get();
  KeyboardNavigation::Current().Focus(*label);
  Press(KeyCode::Return);
  EXPECT_TRUE(camera->Flying());
  Seconds(2);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->CurrentCameraSetup(), target);
  EXPECT_FALSE(camera->Flying());
}

TEST_F(KeyboardTest, ThePhoneGridsTilesFollowEachOtherInTheirOrder) {
  Start(Phone);
  Game::MainScreen::Current()->gameObject().SendMessage("MenuPhoneButtonHandler");
  Frames(2);
  Game::MenuPhone* grid = Game::MainScreen::Current()->menuPhone.Get();
  ASSERT_TRUE(grid->Opened());
  std::vector<Engine::Selectable*> tiles;
  for (const auto& tile : grid->MenuButtons()) tiles.push_back(tile->gameObject().GetComponent<Engine::Selectable>());
  ASSERT_EQ(tiles.size(), 6u);
  EXPECT_EQ(TabRound().size(), 7u) << "the back button and the six tiles; nothing under the grid";
  std::vector<Engine::Selectable*> order = KeyboardNavigation::Current().Controls();
  order.erase(order.begin());  // the back button in the top bar
  EXPECT_EQ(order, tiles);
}

}  // namespace AppTests
