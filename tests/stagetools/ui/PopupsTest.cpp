/*
 * Checks the life of a popup from template to destruction. The fixture keeps templates under an
 * inactive object and gives the manager a 600 x 400 area; opening a name clones the template into
 * that area, and the manager tracks one current popup. The tests then close it, replace it or make
 * the manager forget it. Engine::Ref handles tell whether a popup still exists, since a raw
 * pointer cannot be tested once its object is destroyed.
 */
#include <gtest/gtest.h>

#include "stagetools/ui/popups/BottomUpAnimatedPopup.h"
#include "stagetools/ui/popups/PopupManager.h"
#include "support/UIFixture.h"

using namespace StageTools::UI::Popups;
using Engine::GameObject;
using Engine::Vector2;

namespace {

class PopupsTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    area = MakeRect("Popups", MakeCanvas(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {600, 400});
    templates = GameObject::Create("Templates");
    // Templates parented here are inactive in the hierarchy, so they stay out of play until a
    // clone is opened.
    templates->SetActive(false);
  }
  template <class T>
  T* Template(const std::string& name) {
    // The odd offset and size differ from what an opened popup must have, so the test can see that
    // opening overwrites the template's placement.
    auto* rect = MakeRect(name, nullptr, {0, 0}, {1, 1}, {0, 0}, {10, 10}, {5, 5});
    rect->transform().SetParent(&templates->transform(), false);
    return rect->gameObject().AddComponent<T>();
  }
  // The manager is added once the templates exist (the content sets them in the file).
  PopupManager* Manager(std::vector<Engine::Ref<Popup>> list) {
    auto* manager = area->gameObject().AddComponent<PopupManager>();
    manager->popups = std::move(list);
    return manager;
  }

  Engine::RectTransform* area = nullptr;
  GameObject* templates = nullptr;
};

TEST_F(PopupsTest, OpensTheLastTemplateOfTheNameOverTheWholeArea) {
  auto* first = Template<AnimatedPopup>("Info");
  auto* second = Template<AnimatedPopup>("Info");
  // The child marks the second template, because both share one name and the clone could not be
  // told apart otherwise.
  GameObject::Create("Marker", &second->transform());
  PopupManager* manager = Manager({first, Template<AnimatedPopup>("Other"), second});

  Popup* popup = manager->OpenPopup("Info", std::string("data"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(manager->CurrentPopup(), popup);
  EXPECT_TRUE(manager->PopupOpened());
  EXPECT_EQ(popup->gameObject().Name(), "Info");
  EXPECT_EQ(popup->transform().Parent(), area);
  EXPECT_NE(&popup->gameObject(), &second->gameObject());  // a clone, not the template
  ASSERT_EQ(popup->transform().ChildCount(), 1);
  EXPECT_EQ(popup->transform().GetChild(0)->gameObject().Name(), "Marker");
  // any_cast throws unless the stored type matches exactly, which is why a std::string and not a
  // literal is passed on opening.
  EXPECT_EQ(std::any_cast<std::string>(popup->InitObject()), "data");
  EXPECT_EQ(popup->RectTransform()->AnchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(popup->RectTransform()->Pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(popup->RectTransform()->AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(popup->RectTransform()->Size(), Vector2(600, 400));
  EXPECT_EQ(popup->Width(), 600);
  EXPECT_EQ(popup->Height(), 400);

  area->SetSizeDelta({800, 300});  // the popup follows the area
  EXPECT_EQ(popup->RectTransform()->Size(), Vector2(800, 300));
  EXPECT_EQ(popup->Height(), 300);

  EXPECT_EQ(manager->OpenPopup("Missing"), nullptr);  // the open one is closed all the same
  EXPECT_FALSE(manager->PopupOpened());
  // The object is gone from the area after a frame, although the manager reports no popup at once.
  // The popup pointer must not be used after this.
  Frames(1);
  EXPECT_EQ(area->ChildCount(), 0);
}

TEST_F(PopupsTest, BottomUpPopupSlidesInAndOutAndASecondOpenDestroysTheFirstAtOnce) {
  PopupManager* manager = Manager({Template<BottomUpAnimatedPopup>("Slide")});
  Engine::Ref<Popup> first = manager->OpenPopup("Slide");
  ASSERT_TRUE(first);
  auto* slide = static_cast<BottomUpAnimatedPopup*>(first.Get());
  EXPECT_TRUE(slide->Opening());
  // The slide starts one full area height below its resting place.
  EXPECT_EQ(slide->RectTransform()->AnchoredPosition(), Vector2(0, -400));
  Frames(9);  // 0.15 s of 0.3 s out-cubic: 1 - 0.5^3 of the way
  // An eighth of the way is left, so y is about -50.
  EXPECT_NEAR(slide->RectTransform()->AnchoredPosition().y, -400 * 0.125f, 0.5f);
  Frames(9);
  EXPECT_EQ(slide->RectTransform()->AnchoredPosition(), Vector2(0, 0));

  manager->CloseCurrentPopup(false);  // animated: destroyed when the slide ends
  // The manager lets go at once, while the popup lives on until its slide is over.
  EXPECT_FALSE(manager->PopupOpened());
  Frames(9);
  ASSERT_TRUE(first);
  EXPECT_FALSE(slide->Opening());
  // The same curve runs downwards: 0.875 of 400 puts y near -350 at half time.
  EXPECT_NEAR(slide->RectTransform()->AnchoredPosition().y, -400 * 0.875f, 0.5f);
  // One frame more than the slide needs, to leave room for the destruction.
  Frames(10);
  EXPECT_FALSE(first);

  Engine::Ref<Popup> one = manager->OpenPopup("Slide");
  // The popup is still sliding in when the next one opens, as 3 frames are 0.05 s of 0.3 s.
  Frames(3);
  Engine::Ref<Popup> two = manager->OpenPopup("Slide");
  Frames(1);
  EXPECT_FALSE(one);  // gone without its close animation
  EXPECT_TRUE(two);
  EXPECT_EQ(manager->CurrentPopup(), two.Get());
  manager->ResetCurrentPopup();
  EXPECT_FALSE(manager->PopupOpened());
  EXPECT_TRUE(two);  // forgotten, not closed
}

}  // namespace
