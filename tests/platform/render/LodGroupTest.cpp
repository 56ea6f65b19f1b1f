#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/LodGroup.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class LodGroupTest : public TestSupport::EngineTest {
 protected:
  // A 2-unit model with a full-detail body, an "LOD1" tree (named the way exporters rename
  // duplicates) and an "LOD2" tree, 10 units in front of a 60-degree camera.
  void Load(const std::string& lodGroup) {
    const std::string box = R"({"type": "MeshFilter", "mesh": {"primitive": "box", "size": [2, 2, 2]}}, {"type": "MeshRenderer"})";
    dir.Write("content/scenes/S.json", R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 60}]},
      {"name": "Model", "transform": {"position": [0, 0, 10]}, "components": [)" + lodGroup + R"(],
       "children": [{"name": "Body", "components": [)" + box + R"(]},
                    {"name": "LOD1.001", "children": [{"name": "Coarse", "components": [)" + box + R"(]}]},
                    {"name": "LOD2", "children": [{"name": "Block", "components": [)" + box + R"(]}]}]}]})");
    ASSERT_TRUE(world->LoadScene("S"));
  }
  bool Shown(const char* name) { return world->Find(name)->GetComponent<MeshRenderer>()->Enabled(); }
  void At(float distance) {
    world->Find("Model")->transform().SetPosition(Vector3(0, 0, distance));
    Frames(1);
  }
};

TEST_F(LodGroupTest, ShowsOneLevelByTheModelsHeightOnScreen) {
  Load(R"({"type": "LodGroup", "screenHeights": [0.3, 0.1]})");
  // The box's bounding sphere is 3.46 units across; the view is 1.155 x distance tall.
  struct Case {
    float distance;
    const char* shown;
  } cases[] = {{5, "Body"}, {9, "Body"}, {11, "Coarse"}, {29, "Coarse"}, {31, "Block"}, {500, "Block"}, {5, "Body"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    At(c.distance);
    for (const char* name : {"Body", "Coarse", "Block"}) EXPECT_EQ(Shown(name), std::string(name) == c.shown) << name;
  }
}

TEST_F(LodGroupTest, MissingLevelsFallBackToTheNearestOneBelow) {
  Load(R"({"type": "LodGroup", "screenHeights": [0.3, 0.1, 0.01]})");
  Destroy(world->Find("LOD2"));
  Frames(1);
  world->Find("Model")->GetComponent<LodGroup>()->Refresh();
  At(1000);  // past the third threshold: level 3, then 2, neither of which exists
  EXPECT_EQ(world->Find("Model")->GetComponent<LodGroup>()->CurrentLevel(), 1);
  EXPECT_TRUE(Shown("Coarse"));
  EXPECT_FALSE(Shown("Body"));
}

}  // namespace
