/*
 * Drives ScreenManager through opening, replacing, going back, locking and animating, with small
 * screens made from templates. OpenScreen looks up a template by name, creates an instance and
 * initialises it; the manager stays locked until that screen reports itself ready and any slide
 * has ended. The fixture builds an event system, a canvas, a manager and a set of inactive
 * templates, and the tests follow the result through CurrentScreen. Replaced screens are
 * destroyed, so tests hold them through Ref, which turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"
#include "stagetools/screens/ScreenManager.h"
#include "support/UIFixture.h"

using namespace StageTools::Screens;
using Engine::GameObject;

namespace ScreenTests {

// A screen that reports itself initialised at once, or only when told (holdInitialized).
class TestScreen : public Screen {
 public:
  bool holdInitialized = false;
  int releases = 0;
  // The base class has to take its parameters first, because OnInitialized tells the manager that
  // the screen is ready. When held, the screen stays in the switching state until FinishInit is
  // called.
  void Init(ScreenManager* manager, OpenScreenParamsPtr params, float width, float height) override {
    Screen::Init(manager, std::move(params), width, height);
    if (!holdInitialized) OnInitialized();
  }
  void Release() override {
    ++releases;
    Screen::Release();
  }
  void FinishInit() { OnInitialized(); }
  // Declares the flag along with the base fields so that the value set on a template reaches the
  // instance made from it. The "Slow" screen depends on this.
  static void DeclareFields(Engine::FieldList& f) {
    Screen::DeclareFields(f);
    f.Add("holdInitialized", &TestScreen::holdInitialized);
  }
};
PROUD_REGISTER_COMPONENT(ScreenTests::TestScreen, "TestScreen")

// Exposes the template list for the test.
class TestManager : public ScreenManager {
 public:
  void SetScreens(std::vector<Engine::Ref<GameObject>> list) { screens = std::move(list); }
};
PROUD_REGISTER_COMPONENT(ScreenTests::TestManager, "TestScreenManager")

class ScreenManagerTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The manager disables this event system while it is locked, which the locking test reads
    // back.
    dispatcher = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    canvas = MakeCanvas();
    Engine::RectTransform* container = MakeStretched("Screens", canvas);
    manager = container->gameObject().AddComponent<TestManager>();
    templates = GameObject::Create("Templates");
    // Templates under an inactive parent are not active in the scene themselves. The screens made
    // from them must still come out active.
    templates->SetActive(false);
    manager->SetScreens({Template("A"), Template("B"), Template("Slow", true), Template("ATablet")});
    // A limit no screen can reach keeps the plain names in use. Without it, the 13.3 inch test
    // screen could ask for tablet templates such as "BTablet", which do not exist here.
    manager->SetTabletDiagonalLimit(1e30f);
  }
  GameObject* Template(const std::string& name, bool hold = false) {
    auto* rect = MakeRect(name, nullptr);
    rect->transform().SetParent(&templates->transform());
    rect->gameObject().AddComponent<TestScreen>()->holdInitialized = hold;
    return &rect->gameObject();
  }
  static OpenScreenParamsPtr Params(const std::string& name) { return std::make_shared<OpenScreenParams>(name); }
  // Gives null when no screen is open, so tests that expect none ask the manager directly.
  TestScreen* Current() const { return dynamic_cast<TestScreen*>(manager->CurrentScreen()); }

  Engine::EventSystem* dispatcher = nullptr;
  Engine::RectTransform* canvas = nullptr;
  TestManager* manager = nullptr;
  GameObject* templates = nullptr;
};

TEST_F(ScreenManagerTest, OpensScreensFromTemplatesAndKeepsAHistory) {
  ASSERT_TRUE(manager->OpenScreen(Params("A"), AnimationDirection::RightToLeft));  // the first never animates
  Engine::Ref<TestScreen> a(Current());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->gameObject().Name(), "A");
  EXPECT_TRUE(a->IsActive());
  EXPECT_FALSE(manager->Locked());
  // The screen is stretched to its container, which fills the 1000 x 800 canvas.
  EXPECT_FLOAT_EQ(a->RectTransform()->Width(), 1000);
  EXPECT_FLOAT_EQ(a->RectTransform()->Height(), 800);

  ASSERT_TRUE(manager->OpenScreen(Params("B"), false, false));
  // Destruction takes effect with the frame, so the Ref is checked after it.
  Frames(1);
  EXPECT_FALSE(a);  // replaced and destroyed
  EXPECT_EQ(Current()->ScreenName(), "B");
  // Going back opens A as a new instance, since the first one has been destroyed. It also uses up
  // the one history entry, so the next Back returns false.
  ASSERT_TRUE(manager->Back());
  EXPECT_EQ(Current()->ScreenName(), "A");
  EXPECT_FALSE(manager->Back());  // history empty, no default back

  Engine::Ref<TestScreen> first(Current());
  manager->OpenScreen(Params("A"), false, false);  // the same name again: a new instance
  Frames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Current()->ScreenName(), "A");

  {
    Engine::LogCapture log;
    manager->OpenScreen(Params("Nothing"), false, false);  // no template: no screen at all, and a warning
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    // A failed lookup must not leave the manager locked, or no later screen could be opened.
    EXPECT_FALSE(manager->Locked());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("No screen template named 'Nothing'"));
  }
  manager->OpenScreen(Params("A"), false, false);
  Engine::LogCapture log;
  manager->OpenScreen(Params(""), false, false);  // the empty name closes every screen, silently
  Frames(1);
  EXPECT_EQ(manager->CurrentScreen(), nullptr);
  EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Texts());
}

TEST_F(ScreenManagerTest, LocksAndDisablesInputUntilTheScreenIsInitialised) {
  manager->OpenScreen(Params("A"), false, false);
  // The call succeeds although the screen is not ready yet: true means that the switch was
  // accepted, not that it is complete.
  ASSERT_TRUE(manager->OpenScreen(Params("Slow"), false, false));
  EXPECT_TRUE(manager->Locked());
  EXPECT_FALSE(dispatcher->Enabled());
  EXPECT_FALSE(manager->OpenScreen(Params("B"), false, false));  // refused while switching
  // Reporting readiness ends the switch within this call, so no frame is needed before the checks.
  // The refused "B" was dropped rather than queued, and "Slow" is still current.
  Current()->FinishInit();
  EXPECT_FALSE(manager->Locked());
  EXPECT_TRUE(dispatcher->Enabled());
  EXPECT_EQ(Current()->ScreenName(), "Slow");
  // The new screen must be the last sibling, since later siblings are drawn on top.
  EXPECT_EQ(Current()->transform().GetSiblingIndex(), Current()->transform().Parent()->ChildCount() - 1);
}

TEST_F(ScreenManagerTest, TabletVariantsFollowTheDiagonalWithoutFallback) {
  manager->SetTabletDiagonalLimit(7);  // library default; 1000x800 at 96 dpi is 13.3 inches
  // The diagonal is sqrt(1000² + 800²) = 1280.6 px, or 13.3 inches at 96 dpi. That is above 7, so
  // "A" becomes "ATablet".
  manager->OpenScreen(Params("A"), false, false);
  EXPECT_EQ(Current()->gameObject().Name(), "ATablet");
  Engine::LogCapture log;
  manager->OpenScreen(Params("B"), false, false);  // no "BTablet": nothing is open
  EXPECT_EQ(manager->CurrentScreen(), nullptr);
  EXPECT_TRUE(log.Contains("No screen template named 'BTablet'"));
  manager->SetTabletScreenNameSuffix("");
  manager->SetTabletDiagonalLimit(3.4028235e38f);
  manager->OpenScreen(Params("B"), false, false);
  EXPECT_EQ(Current()->gameObject().Name(), "B");
}

TEST_F(ScreenManagerTest, SlideSwitchLastsTheNewScreensDuration) {
  manager->OpenScreen(Params("A"), false, false);
  Engine::Ref<TestScreen> a(Current());
  manager->OpenScreen(Params("B"), AnimationDirection::RightToLeft);
  Engine::Ref<TestScreen> b(Current());
  EXPECT_TRUE(manager->Locked());
  // Sliding right to left starts the new screen one full width, 1000 px, to the right of its
  // resting place.
  EXPECT_FLOAT_EQ(b->RectTransform()->AnchoredPosition().x, 1000);
  Frames(1);  // the first animation frame is skipped
  EXPECT_FLOAT_EQ(b->RectTransform()->AnchoredPosition().x, 1000);
  // Nine frames at 60 per second are 0.15 s, half of the 0.3 s duration. The curve is symmetric,
  // so half the time means half the way: 500 px.
  Frames(9);  // 0.15 s: half way on the in-out cubic curve
  EXPECT_NEAR(b->RectTransform()->AnchoredPosition().x, 500, 0.01);
  EXPECT_TRUE(a);
  Frames(9);  // 0.3 s: done, the old screen goes
  // The lock and the old screen must last exactly as long as the slide. Checking the old screen
  // half way through shows that it is kept until the end.
  EXPECT_FALSE(manager->Locked());
  EXPECT_FALSE(a);
  EXPECT_FLOAT_EQ(b->RectTransform()->AnchoredPosition().x, 0);
  EXPECT_TRUE(b->IsActive());
}

TEST_F(ScreenManagerTest, FollowsTheContainerSize) {
  manager->OpenScreen(Params("A"), false, false);
  Engine::Display::SetSize(800, 600);
  // The new display size has to pass through the layout before the screen can take it over, so the
  // size is read after two frames.
  Frames(2);
  EXPECT_FLOAT_EQ(Current()->RectTransform()->Width(), 800);
  EXPECT_FLOAT_EQ(Current()->RectTransform()->Height(), 600);
}

}  // namespace ScreenTests
