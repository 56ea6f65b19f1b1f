// The decorative solar field's placer on a scene and a panel template from content files:
// building replaces the placer's children at once with numbered copies at the positions, their
// heads turned to the target, and the copies live on through later frames.
#include <gtest/gtest.h>

#include "games/sensor/SolarPlacer.h"
#include "platform/engine/Transform.h"
#include "platform/math/VectorMath.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

namespace SolarPlacerTests {

const char* kPanelTemplate = R"({
  "name": "Panel", "transform": {"position": [5, 0, 5], "rotation": [0, 30, 0]},
  "components": [{"type": "SolarPanelObject", "head": "./Hlava"}],
  "children": [{"name": "Hlava", "transform": {"position": [0, 2, 0]}}]
})";

const char* kFieldScene = R"({
  "objects": [
    {"name": "Pole", "components": [{"type": "SolarPlacer", "lookTarget": "Slunce", "positionsParent": "Pozice",
                                     "solarPanelObjectTemplate": {"template": "Templates/Panel"}}],
     "children": [{"name": "Stary 1"}, {"name": "Stary 2", "children": [{"name": "Dite"}]}]},
    {"name": "Pozice", "children": [
      {"name": "A", "transform": {"position": [0, 0, 0]}},
      {"name": "B", "transform": {"position": [10, 0, 0]}},
      {"name": "C", "transform": {"position": [-10, 1, 20]}}]},
    {"name": "Slunce", "transform": {"position": [40, 80, -60]}}
  ]
})";

class SolarPlacerTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir.Write("content/resources/Templates/Panel.json", kPanelTemplate);
    dir.Write("content/scenes/Pole.json", kFieldScene);
    ASSERT_TRUE(world->LoadScene("Pole"));
    Frames(1);
    placer = world->Find("Pole")->GetComponent<Game::SolarPlacer>();
    ASSERT_NE(placer, nullptr);
  }
  Game::SolarPlacer* placer = nullptr;
};

TEST_F(SolarPlacerTest, BuildingReplacesTheChildrenWithNumberedPanelsAimedAtTheTarget) {
  Engine::Ref<Engine::GameObject> old = &placer->transform().GetChild(1)->gameObject();
  placer->BuildSolarPanels();
  // The old children are gone at once, not at the end of the frame.
  EXPECT_FALSE(old);
  Engine::Transform& field = placer->transform();
  ASSERT_EQ(field.ChildCount(), 3);
  const Engine::Vector3 sun = world->Find("Slunce")->transform().Position();
  const std::vector<Engine::Transform*> positions = placer->FindPositions();
  ASSERT_EQ(positions.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Engine::Transform* panel = field.GetChild(i);
    EXPECT_EQ(panel->gameObject().Name(), "SolarPanelObject_" + std::to_string(i + 1));
    EXPECT_TRUE(Engine::Testing::VectorNear(panel->Position(), positions[static_cast<std::size_t>(i)]->Position(), 1e-4f));
    // The template's own turn is kept; only the head looks at the sun.
    EXPECT_NEAR(panel->LocalEulerAngles().y, 30, 1e-3f);
    Engine::Transform* head = panel->Find("Hlava");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(Engine::Testing::VectorNear(head->Forward(), Engine::Normalize(sun - head->Position()), 1e-4f));
  }

  // Building again starts over, and the panels live on through later frames.
  placer->BuildSolarPanels();
  EXPECT_EQ(field.ChildCount(), 3);
  EXPECT_EQ(field.GetChild(2)->gameObject().Name(), "SolarPanelObject_3");
  Frames(3);
  EXPECT_EQ(field.ChildCount(), 3);
  EXPECT_NE(field.GetChild(0)->gameObject().GetComponent<Game::SolarPanelObject>(), nullptr);
}

TEST_F(SolarPlacerTest, WithoutPositionsOrTemplateOnlyTheOldChildrenGo) {
  placer->positionsParent = nullptr;
  EXPECT_TRUE(placer->FindPositions().empty());
  placer->BuildSolarPanels();
  EXPECT_EQ(placer->transform().ChildCount(), 0);
  placer->positionsParent = world->Find("Pozice");
  placer->solarPanelObjectTemplate = nullptr;
  placer->BuildSolarPanels();
  EXPECT_EQ(placer->transform().ChildCount(), 0);
  Frames(1);
}

}  // namespace SolarPlacerTests
