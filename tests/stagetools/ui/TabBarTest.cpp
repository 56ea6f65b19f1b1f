#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "stagetools/ui/navigation/TabBar.h"
#include "stagetools/ui/navigation/TabBarButton.h"
#include "support/UIFixture.h"

using namespace Engine;
using namespace StageTools::UI::Navigation;

namespace {

// A bar centred on the screen (1000 x 800), 48 high, with its toggle group.
class TabBarTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    barRect = MakeRect("Bar", MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 48});
    group = barRect->gameObject().AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(true);
    bar = barRect->gameObject().AddComponent<TabBar>();
    bar->maxButtonWidth = 100;
    bar->ButtonClicked.Add([this](const std::string& id) { clicked.push_back(id); });
  }
  TabBarButton* Tab(const std::string& id) {
    RectTransform* rect = MakeRect("Tab " + id, barRect);
    rect->gameObject().AddComponent<Image>();
    rect->gameObject().AddComponent<Toggle>();
    auto* tab = rect->gameObject().AddComponent<TabBarButton>();
    tab->buttonId = id;
    return tab;
  }
  static RectTransform* RectOf(TabBarButton* tab) { return RectTransformOf(*tab); }
  std::vector<float> Xs(const std::vector<TabBarButton*>& tabs) {
    std::vector<float> out;
    for (TabBarButton* t : tabs) out.push_back(RectOf(t)->AnchoredPosition().x);
    return out;
  }
  static bool On(TabBarButton* tab) { return tab->gameObject().GetComponent<Toggle>()->IsOn(); }

  RectTransform* barRect = nullptr;
  ToggleGroup* group = nullptr;
  TabBar* bar = nullptr;
  std::vector<std::string> clicked;
};

using Floats = std::vector<float>;

TEST_F(TabBarTest, TabsAreCentredAndNarrowedWhenTheBarIsTooNarrow) {
  EXPECT_FALSE(group->AllowSwitchOff());  // set at the bar's creation
  std::vector<TabBarButton*> tabs{Tab("a"), Tab("b"), Tab("c")};
  bar->SetDirty();
  EXPECT_EQ(Xs(tabs), (Floats{-100, 0, 100}));
  EXPECT_EQ(RectOf(tabs[0])->Size(), Vector2(100, 48));
  EXPECT_EQ(RectOf(tabs[0])->Pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(RectOf(tabs[0])->DrivenProperties(),
            DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Anchors |
                DrivenTransformProperties::SizeDelta | DrivenTransformProperties::Pivot);

  barRect->SetSizeDelta({300, 40});  // 300 is not more than 3 * 100 + 2 * 10: W / n each
  EXPECT_EQ(Xs(tabs), (Floats{-100, 0, 100}));
  EXPECT_EQ(RectOf(tabs[0])->Size(), Vector2(100, 40));
  barRect->SetSizeDelta({240, 40});
  EXPECT_EQ(Xs(tabs), (Floats{-80, 0, 80}));

  RectOf(tabs[0])->SetAsLastSibling();  // children changed: laid out again in the new order
  EXPECT_EQ(Xs(tabs), (Floats{80, -80, 0}));
  bar->SetEnabled(false);
  RectOf(tabs[0])->SetAsFirstSibling();
  EXPECT_EQ(Xs(tabs), (Floats{80, -80, 0}));
  bar->SetEnabled(true);  // enabling lays out
  EXPECT_EQ(Xs(tabs), (Floats{-80, 0, 80}));

  tabs.push_back(Tab("d"));
  bar->SetDirty();
  const float s = 60;
  EXPECT_EQ(Xs(tabs), (Floats{-1.5f * s, -0.5f * s, 0.5f * s, 1.5f * s}));
  EXPECT_EQ(bar->CalculateButtonPosition(1, 2, {50, 48}), Vector2(25, 0));

  tabs[3]->SetEnabled(false);  // a disabled tab releases what the bar drives
  EXPECT_EQ(RectOf(tabs[3])->DrivenProperties(), DrivenTransformProperties::None);
}

TEST_F(TabBarTest, SelectionByCodeIsSilentAndAChosenTabIsReported) {
  TabBarButton* a = Tab("a");
  TabBarButton* b = Tab("b");
  TabBarButton* unnamed = Tab("");
  bar->SetDirty();
  bar->SetSelectedButton("b");
  EXPECT_TRUE(On(b));
  EXPECT_FALSE(On(a));
  EXPECT_TRUE(clicked.empty());
  bar->SetSelectedButton("");  // an empty identifier never switches a tab on
  EXPECT_FALSE(On(unnamed));
  EXPECT_TRUE(On(b));          // and the group keeps one tab on

  // The user picks tab a (at x -100 + 500 on the screen).
  Input().PointerDown(0, {400, 400});
  Input().PointerUp(0, {400, 400});
  Frames(1);
  EXPECT_TRUE(On(a));
  EXPECT_FALSE(On(b));
  EXPECT_EQ(clicked, (std::vector<std::string>{"a"}));
  // Clicking it again changes nothing: never all tabs off.
  Input().PointerDown(0, {400, 400});
  Input().PointerUp(0, {400, 400});
  Frames(1);
  EXPECT_TRUE(On(a));
  EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
