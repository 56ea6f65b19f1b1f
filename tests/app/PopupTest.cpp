/*
 * Tests the popup alone on a small hand-built canvas: Open fills in the texts, shows the object
 * and keeps a callback, and CloseHandler hides it and runs that callback.
 */
#include <gtest/gtest.h>

#include "app/popups/Popup.h"
#include "platform/ui/Text.h"
#include "support/UIFixture.h"

namespace {

class PopupTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Engine::RectTransform* root = MakeRect("Popup", MakeCanvas());
    message = MakeRect("Message", root)->gameObject().AddComponent<Engine::Text>();
    button = MakeRect("Button", root)->gameObject().AddComponent<Engine::Text>();
    popup = root->gameObject().AddComponent<Game::Popup>();
    // As the content wires them.
    popup->messageText = message;
    popup->buttonText = button;
    // Starts hidden, so the first test proves that Open itself activates the object.
    root->gameObject().SetActive(false);
  }
  Engine::Text* message = nullptr;
  Engine::Text* button = nullptr;
  Game::Popup* popup = nullptr;
};

TEST_F(PopupTest, ShowsTheMessageInLowerCaseWithTheCloseButtonByDefault) {
  popup->Open("VIDEO SE PŘEHRÁVÁ Z INTERNETU. Připojte ZAŘÍZENÍ k síti.", "", nullptr);
  EXPECT_TRUE(popup->gameObject().ActiveSelf());
  // Accented capitals must be lowered too, as in "PŘEHRÁVÁ"; the button's caption keeps its
  // capitals.
  EXPECT_EQ(message->GetText(), "video se přehrává z internetu. připojte zařízení k síti.");
  EXPECT_EQ(button->GetText(), "ZAVŘÍT");
  popup->Open("Ahoj", "ROZUMÍM", nullptr);
  EXPECT_EQ(button->GetText(), "ROZUMÍM");
  popup->gameObject().SendMessage("CloseHandler");  // the button's wiring
  EXPECT_FALSE(popup->gameObject().ActiveSelf());
}

// The second Open drops the first callback without running it, and the first close uses up the
// second, so closing again runs nothing.
TEST_F(PopupTest, TheCallbackRunsOnceAndALaterOpenReplacesIt) {
  int first = 0, second = 0;
  popup->Open("a", "", [&] { ++first; });
  popup->Open("b", "", [&] { ++second; });
  popup->CloseHandler();
  popup->CloseHandler();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
