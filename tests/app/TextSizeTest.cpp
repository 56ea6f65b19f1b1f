// Larger text in the real application: the A-/A+ buttons step through 100, 125 and 150 %, and
// at 150 % every text of the main screen stays inside its rectangle and its panel wherever it
// was inside at 100 %, with none of its lines cut off.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/App.h"
#include "app/controls/TextSize.h"
#include "app/screens/MainScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIModule.h"
#include "stagetools/core/Settings.h"
#include "tests/app/AppContent.h"

namespace AppTests {

namespace {

struct Fit {
  bool wide = false, high = false, inParent = false;
  std::size_t glyphs = 0, lines = 0;
};

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
  constexpr float slack = 0.5f;
  return inner.XMin() >= outer.XMin() - slack && inner.XMax() <= outer.XMax() + slack &&
         inner.YMin() >= outer.YMin() - slack && inner.YMax() <= outer.YMax() + slack;
}

// Every text below the main screen, by its path.
std::map<std::string, Fit> Fits() {
  std::map<std::string, Fit> fits;
  Game::MainScreen* screen = Game::MainScreen::Current();
  for (Engine::Text* text : Engine::FindObjectsOfType<Engine::Text>()) {
    if (text->GetText().empty() || !text->transform().IsChildOf(&screen->transform())) continue;
    const Engine::RectTransform* rect = Engine::RectTransformOf(*text);
    const Engine::TextLayout& layout = text->Layout();
    Fit fit;
    fit.wide = layout.width <= rect->Width() + 0.5f;
    fit.high = layout.height <= rect->Height() + 0.5f;
    const auto* parent = dynamic_cast<const Engine::RectTransform*>(rect->Parent());
    fit.inParent = parent && Inside(Engine::RectTransformUtility::ScreenRect(*rect),
                                    Engine::RectTransformUtility::ScreenRect(*parent));
    fit.glyphs = layout.glyphs.size();
    fit.lines = layout.lines.size();
    std::string path;
    for (const Engine::Transform* t = &text->transform(); t && t != &screen->transform(); t = t->Parent())
      path = t->gameObject().Name() + "/" + path;
    fits[path] = fit;
  }
  return fits;
}

}  // namespace

class TextSizeTest : public AppContentTest {
 protected:
  // The A- or A+ button's click.
  void Click(const char* button) {
    Game::MainScreen::Current()->transform().Find("TextSize/" + std::string(button))->gameObject()
        .GetComponent<Engine::Button>()->OnPointerClick(click);
    Frames(2);
  }
  Engine::PointerEventData click;
};

TEST_F(TextSizeTest, TheButtonsStepTheSizeAndTheMainScreensTextsStayInTheirPanels) {
  WriteConfigEntry("TextSizeButtons", "true");
  for (const Device& device : {DesktopPc, Tablet, Phone}) {
    SCOPED_TRACE(device.width);
    Start(device);
    ASSERT_TRUE(Game::MainScreen::Current()->transform().Find("TextSize")->gameObject().ActiveInHierarchy());
    const std::map<std::string, Fit> before = Fits();
    ASSERT_GT(before.size(), 3u);
    Click("Larger");
    EXPECT_EQ(Game::TextSize::Percent(), 125);
    Click("Larger");
    Click("Larger");
    EXPECT_EQ(Game::TextSize::Percent(), 150);
    EXPECT_FLOAT_EQ(Engine::UIModule::Current().TextScale(), 1.5f);
    const std::map<std::string, Fit> after = Fits();
    for (const auto& [path, fit] : before) {
      SCOPED_TRACE(path);
      ASSERT_EQ(after.count(path), 1u);
      const Fit& now = after.at(path);
      EXPECT_TRUE(now.wide || !fit.wide);
      EXPECT_TRUE(now.high || !fit.high);
      EXPECT_TRUE(now.inParent || !fit.inParent);
      // Wrapping may drop the spaces at its breaks, but no line is left out.
      EXPECT_GE(now.glyphs + now.lines, fit.glyphs);
    }
    Click("Smaller");
    Click("Smaller");
    Click("Smaller");
    EXPECT_EQ(Game::TextSize::Percent(), 100);
  }
  // The choice is a stored setting, saved when the application quits.
  Game::TextSize::SetPercent(125);
  world->Quit();
  Start(DesktopPc);
  EXPECT_FLOAT_EQ(Engine::UIModule::Current().TextScale(), 1.25f);
}

TEST_F(TextSizeTest, WithoutTheConfigurationsConsentThereAreNoButtons) {
  Start(DesktopPc);
  EXPECT_FALSE(Game::MainScreen::Current()->transform().Find("TextSize")->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Engine::UIModule::Current().TextScale(), 1);
}

}  // namespace AppTests
