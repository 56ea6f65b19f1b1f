// Scene objects that are copies of templates, with components added to named parts inside.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace Engine;
using EngineTests::Wired;

namespace {

// Gives both tests the same Pylon template: a Wired component with count 2, a chain of parts below
// Arm and an inactive LOD1. Each test writes its own Line scene beside it.
class SceneInstanceTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir.Write("content/resources/Templates/Pylon.json", R"({
      "name": "Pylon", "components": [ { "type": "Wired", "count": 2, "label": "pylon" } ], "children": [
        { "name": "Arm", "children": [ { "name": "Insulator", "children": [ { "name": "Link_L1" } ] } ] },
        { "name": "LOD1", "active": false } ] })");
  }
  void Scene(const std::string& json) { dir.Write("content/scenes/Line.json", json); }
};

// One copy is changed and the other is not, so the second shows that the changes stay with their
// copy and leave the template as it was. The inside path of Pylon 1 names a part of Pylon 2, which
// stands later in the file, so it can resolve only once that copy exists.
TEST_F(SceneInstanceTest, CopiesTakeTheirPlacementComponentsAndParts) {
  Scene(R"({ "objects": [
    { "name": "Line", "children": [
      { "name": "Pylon 1", "template": "Templates/Pylon", "transform": { "position": [0, 0, 50] },
        "components": [ { "type": "Wired", "count": 1, "inside": "Line/Pylon 2/Arm/Insulator" } ],
        "parts": [ { "path": "Arm/Insulator", "components": [ { "type": "Wired", "label": "joint" } ] },
                   { "path": "LOD1", "active": true } ] },
      { "name": "Pylon 2", "template": "Templates/Pylon" } ] } ] })");
  ASSERT_TRUE(world->LoadScene("Line"));
  GameObject* first = world->Find("Pylon 1");
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->transform().Position().z, 50.0f);
  // the template's component takes the copy's fields; no second one is added
  ASSERT_EQ(first->GetComponents<Wired>().size(), 1u);
  Wired* own = first->GetComponent<Wired>();
  EXPECT_EQ(own->count, 1);
  // The copy sets count but no label, so this one still comes from the template.
  EXPECT_EQ(own->label, "pylon");
  ASSERT_TRUE(own->inside);
  // Two parents up from Insulator, past Arm, is the root of the copy: this tells Pylon 2's
  // Insulator from the one in Pylon 1.
  EXPECT_EQ(own->inside->transform().Parent()->Parent()->gameObject().Name(), "Pylon 2");
  Wired* joint = first->transform().Find("Arm/Insulator")->gameObject().GetComponent<Wired>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->label, "joint");
  EXPECT_EQ(joint->awakeCalls, 1);  // woken once, with the rest of the scene
  EXPECT_TRUE(first->transform().Find("LOD1")->gameObject().ActiveInHierarchy());
  GameObject* second = world->Find("Pylon 2");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponent<Wired>()->count, 2);
  EXPECT_EQ(second->transform().Find("Arm/Insulator")->gameObject().GetComponent<Wired>(), nullptr);
  EXPECT_FALSE(second->transform().Find("LOD1")->gameObject().ActiveSelf());
}

TEST_F(SceneInstanceTest, BadInstancesFailTheSceneWithTheReason) {
  // Each case is one scene object and a piece of the error it must log.
  const struct {
    const char* object;
    const char* reason;
  } cases[] = {
      {R"({ "template": "Templates/Missing" })", "template 'Templates/Missing' could not be loaded"},
      {R"({ "template": 5 })", "expected a template path"},
      {R"({ "template": "Templates/Pylon", "parts": [ { "path": "Arm/Nothing" } ] })", "no object 'Arm/Nothing'"},
      {R"({ "template": "Templates/Pylon", "parts": [ { "components": [] } ] })", "needs a \"path\""},
      {R"({ "template": "Templates/Pylon", "parts": [ { "path": "Arm", "colour": 1 } ] })", "unknown key 'colour'"},
      {R"({ "template": "Templates/Pylon", "transform": { "type": "RectTransform" } })", "transform type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    Scene(std::string(R"({ "objects": [ )") + c.object + " ] }");
    LogCapture log;
    EXPECT_FALSE(world->LoadScene("Line"));
    EXPECT_TRUE(log.Contains(c.reason)) << (log.Lines().empty() ? "" : log.Texts().back());
    // The cases give their object no name, so a copy left behind by the failed load is looked for
    // under the template's own name.
    EXPECT_EQ(world->Find("Pylon"), nullptr);
  }
}

}  // namespace
