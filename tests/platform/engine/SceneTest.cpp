/*
 * Checks how scene and template files become objects: fields, references, replacing, additive and
 * asynchronous loads, and what a faulty file leaves behind. Each test writes its JSON into the
 * fixture's folder, loads it and reads the fields of Wired components or the captured log. Two
 * kinds of fault are kept apart: malformed text or a wrong value fails the whole load, while a
 * reference that finds nothing only leaves its field empty and is logged. Templates are assets
 * that never wake; their clones live in the scene.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"

using namespace Engine;
using EngineTests::Wired;

namespace {

class SceneTest : public TestSupport::EngineTest {
 protected:
  void Scene(const std::string& name, const std::string& json) { dir.Write("content/scenes/" + name + ".json", json); }
};

// Canvas refers to its own descendants and to Camera, which comes later in the file, so these
// references can resolve only after those objects are made. Panel is inactive and its component
// disabled, to show that references reach such objects too.
const char* kMenuScene = R"({
  "objects": [
    { "name": "Canvas", "layer": "UI",
      "components": [ { "type": "Wired", "count": 3, "speed": 2.5, "label": "Vodní elektrárna",
                        "tint": "#fdeecf", "offset": [1, 2, 3],
                        "inside": "Canvas/Panel/Title", "partner": "Canvas/Panel",
                        "items": ["Canvas/Panel", "Camera"],
                        "setups": [ { "title": "Turbína", "target": "Camera" } ] } ],
      "children": [
        { "name": "Panel", "active": false,
          "components": [ { "type": "Wired", "enabled": false } ],
          "children": [ { "name": "Title" } ] }
      ] },
    { "name": "Camera", "tag": "MainCamera", "transform": { "position": [0, 1, -10], "rotation": [30, 0, 0] } }
  ]
})";

TEST_F(SceneTest, LoadsObjectsFieldsAndReferences) {
  Scene("Menu", kMenuScene);
  ASSERT_TRUE(world->LoadScene("Menu"));
  GameObject* canvas = world->Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->Layer(), 5);
  auto* w = canvas->GetComponent<Wired>();
  EXPECT_EQ(w->count, 3);
  EXPECT_FLOAT_EQ(w->speed, 2.5f);
  EXPECT_EQ(w->label, "Vodní elektrárna");
  // #fdeecf begins with fd, which is 253 of 255.
  EXPECT_NEAR(w->tint.r, 253 / 255.0f, 1e-6);
  EXPECT_EQ(w->offset, Vector3(1, 2, 3));
  Transform* panel = canvas->transform().Find("Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
  // A path gives what the type of the field asks for: inside takes the object, partner the Wired
  // component on it, and items the transform.
  EXPECT_EQ(w->inside.Get(), &panel->Find("Title")->gameObject());
  EXPECT_EQ(w->partner.Get(), panel->gameObject().GetComponent<Wired>());
  EXPECT_FALSE(w->partner->Enabled());
  EXPECT_EQ(w->partner->awakeCalls, 0);  // inactive: not yet created
  GameObject* camera = world->Find("Camera");
  EXPECT_EQ(camera->Tag(), "MainCamera");
  EXPECT_EQ(w->items.size(), 2u);
  EXPECT_EQ(w->items[1].Get(), &camera->transform());
  EXPECT_EQ(w->setups[0].title, "Turbína");
  EXPECT_EQ(w->setups[0].target.Get(), &camera->transform());
  // Pitch 30 looks down.
  EXPECT_NEAR(camera->transform().Forward().y, -0.5f, 1e-6);
  EXPECT_EQ(world->ActiveScene()->name, "Menu");
}

TEST_F(SceneTest, SingleLoadReplacesAllButSurvivorsAndAdditiveKeeps) {
  Scene("A", R"({"objects": [{"name": "FromA"}, {"name": "Keeper", "children": [{"name": "KeeperChild"}]}]})");
  Scene("B", R"({"objects": [{"name": "FromB"}]})");
  Scene("C", R"({"objects": [{"name": "FromC"}]})");
  ASSERT_TRUE(world->LoadScene("A"));
  DontDestroyOnLoad(world->Find("KeeperChild"));  // marks its root
  // A Ref turns false once its object is destroyed, so it can still be tested after the load.
  Ref<GameObject> fromA(world->Find("FromA"));
  ASSERT_TRUE(world->LoadScene("B"));
  EXPECT_FALSE(fromA);
  EXPECT_NE(world->Find("Keeper"), nullptr);
  EXPECT_NE(world->Find("KeeperChild"), nullptr);
  ASSERT_TRUE(world->LoadScene("C", LoadSceneMode::Additive));
  EXPECT_NE(world->Find("FromB"), nullptr);
  EXPECT_NE(world->Find("FromC"), nullptr);
  // The additive load brought in C's objects, but B stays the active scene.
  EXPECT_EQ(world->ActiveScene()->name, "B");
}

TEST_F(SceneTest, AsyncLoadCompletesInALaterFrame) {
  Scene("Next", R"({"objects": [{"name": "Loaded"}]})");
  auto op = world->LoadSceneAsync("Next");
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(world->Find("Loaded"), nullptr);
  Frames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Failed());
  EXPECT_NE(world->Find("Loaded"), nullptr);
}

TEST_F(SceneTest, BadFilesFailCleanlyWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Each reason is a piece of the one logged line: a line number, a path within the file, a
  // field's name or a message. The large whole numbers would look valid if cut to 32 bits:
  // 4294967301 is 2^32 + 5 and would become layer 5, 4294967296 would become count 0 and
  // 18446744073709551615 count -1. 1e400 is too large even for a double, while 1e300 and 1e39 fit
  // a double but not a float, whose limit is about 3.4e38, so there the field is named.
  const Case cases[] = {
      {"{\n  \"objects\": [\n    {\"name\": \"X\",,}\n  ]\n}", "line 3"},
      {R"({"objects": [{"name": "X", "components": [{"type": "NoSuchThing"}]}]})", "unknown component type 'NoSuchThing'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "colour": 1}]}]})", "unknown field 'colour'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "count": "three"}]}]})", "field 'count'"},
      {R"({"objects": [{"name": "X", "layer": "Nowhere"}]})", "unknown layer"},
      {R"({"things": []})", "\"objects\""},
      // Wrong types and numbers out of range: never a thrown conversion.
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "speed": 1e400}]}]})", "number overflow"},
      {R"({"objects": [{"name": 5}]})", "/objects/0/name"},
      {R"({"objects": [{"name": ["X"]}]})", "expected a text"},
      {R"({"objects": [{"name": "X", "transform": 5}]})", "/objects/0/transform"},
      {R"({"objects": [{"name": "X", "transform": {"type": 5}}]})", "unknown transform type"},
      {R"({"objects": [{"name": "X", "active": "yes"}]})", "/objects/0/active"},
      {R"({"objects": [{"name": "X", "layer": 4294967301}]})", "unknown layer"},
      {R"({"objects": [{"name": "X", "layer": -1}]})", "unknown layer"},
      {R"({"objects": [{"name": "X", "tag": 7}]})", "/objects/0/tag"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "count": 1e12}]}]})", "field 'count'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "count": 4294967296}]}]})", "field 'count'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "count": 18446744073709551615}]}]})",
       "field 'count'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "count": 2.5}]}]})", "field 'count'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "speed": 1e300}]}]})", "field 'speed'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "offset": [1, 1e39, 0]}]}]})", "field 'offset'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "offset": [1, "2", 0]}]}]})", "field 'offset'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "tint": "#12345g"}]}]})", "field 'tint'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "label": 3}]}]})", "field 'label'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "setups": [{"title": null}]}]}]})",
       "field 'title'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "inside": 5}]}]})", "field 'inside'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "inside": {"template": 5}}]}]})",
       "a reference is a path"},
      {R"({"objects": [{"name": "X", "components": [{"type": 3}]}]})", "needs a \"type\""},
      {R"({"objects": [{"name": "X", "components": {"type": "Wired"}}]})", "/objects/0/components"},
      {R"({"objects": [{"name": "X", "children": {}}]})", "/objects/0/children"},
      {R"({"objects": [5]})", "must be a JSON object"},
  };
  // A good scene is loaded first and the bad ones are added to it, so each failure can be shown to
  // leave Stay alone.
  Scene("Good", R"({"objects": [{"name": "Stay"}]})");
  ASSERT_TRUE(world->LoadScene("Good"));
  for (const auto& c : cases) {
    Scene("Bad", c.json);
    LogCapture log;
    EXPECT_FALSE(world->LoadScene("Bad", LoadSceneMode::Additive)) << c.json;
    ASSERT_EQ(log.Lines().size(), 1u) << c.json;
    EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("Bad.json"), std::string::npos);
    // Where a case gives its object a valid name, the name is X, so a half-built leftover would be
    // found.
    EXPECT_EQ(world->Find("X"), nullptr);
  }
  EXPECT_NE(world->Find("Stay"), nullptr);
  LogCapture log;
  // This load is not additive and would replace the scene, so the file has to be read before
  // anything is destroyed.
  EXPECT_FALSE(world->LoadScene("Missing"));
  EXPECT_TRUE(log.Contains("Scene 'Missing' couldn't be loaded"));
  EXPECT_NE(world->Find("Stay"), nullptr);  // a failed read keeps the current scene
}

// Objects nested `levels` deep, the innermost named "X".
std::string NestedScene(int levels) {
  std::string text = R"({"objects": [)";
  // Each pass opens one L and its children list, so levels - 1 of them surround X, and the second
  // loop closes as many. NestedScene(3) gives L, L, X.
  for (int i = 1; i < levels; ++i) text += R"({"name": "L", "children": [)";
  text += R"({"name": "X"})";
  for (int i = 1; i < levels; ++i) text += "]}";
  return text + "]}";
}

TEST_F(SceneTest, DeepNestingIsOneErrorNotAStackOverflow) {
  struct Case {
    std::string json;
    const char* reason;
  };
  // The two limits count differently. The outermost object is at depth 0, so 66 objects are 65
  // levels of children, one too many. The other limit counts nested JSON values, where each level
  // takes an object and an array: 2000 levels open about 4000 and meet that limit of 256 first.
  // The brackets of the last case reach it within a single field, without any children.
  const Case cases[] = {
      {NestedScene(66), "children nested 65 levels deep (at most 64)"},
      {NestedScene(2000), "values nested deeper than 256 levels"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Wired", "inside": )" + std::string(100000, '[') +
           std::string(100000, ']') + "}]}]}",
       "values nested deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    Scene("Deep", c.json);
    LogCapture log;
    EXPECT_FALSE(world->LoadScene("Deep", LoadSceneMode::Additive));
    ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Texts());
    EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("Deep.json"), std::string::npos);
    EXPECT_EQ(world->Find("L"), nullptr);
  }
  // 65 objects are 64 levels of children, the most allowed. In JSON that is 2 + 2 × 64 + 1 = 131
  // values deep, well below 256.
  Scene("Deep", NestedScene(65));
  ASSERT_TRUE(world->LoadScene("Deep"));
  EXPECT_NE(world->Find("X"), nullptr);
}

TEST_F(SceneTest, AReferenceThatDoesNotResolveLeavesTheFieldEmptyAndTheFileLoads) {
  // This template cannot be loaded, yet the scene that refers to it can: the fault costs only the
  // one field.
  dir.Write("content/resources/Templates/Broken.json", R"({"name": "Broken", "components": [{"type": "NoSuchThing"}]})");
  Scene("Refs", R"({"objects": [
    {"name": "X", "components": [{"type": "Wired", "inside": "Nope", "partner": "Y", "count": 2,
                                  "outside": {"template": "Templates/Broken"}, "items": ["Y", "Gone"]}]},
    {"name": "Y"}]})");
  LogCapture log;
  ASSERT_TRUE(world->LoadScene("Refs"));
  auto* w = world->Find("X")->GetComponent<Wired>();
  EXPECT_EQ(w->inside.Get(), nullptr);
  EXPECT_EQ(w->partner.Get(), nullptr);  // Y has no Wired component
  EXPECT_EQ(w->outside.Get(), nullptr);
  ASSERT_EQ(w->items.size(), 2u);
  EXPECT_EQ(w->items[0].Get(), &world->Find("Y")->transform());
  EXPECT_EQ(w->items[1].Get(), nullptr);
  EXPECT_EQ(w->count, 2);
  // Compared place by place, so the order counts too, and it is not that of the fields in the
  // file: partner stands second there but is reported last. The failed template logs its own cause
  // before the reference to it is given up.
  const std::vector<std::string> expected = {
      "Refs.json: reference 'Nope' does not resolve; the field is left empty",
      "Refs.json: reference 'Gone' does not resolve; the field is left empty",
      "Broken.json: unknown component type 'NoSuchThing'",
      "Refs.json: reference 'template Templates/Broken' does not resolve; the field is left empty",
      "Refs.json: reference 'Y' is not of the expected type; the field is left empty",
  };
  ASSERT_EQ(log.Lines().size(), expected.size()) << ::testing::PrintToString(log.Texts());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(log.Lines()[i].text.find(expected[i]), std::string::npos) << log.Lines()[i].text;
}

// A template reached again while it is still loading is not loaded a second time; the reference
// that closes the circle stays empty and the chain is logged. Starting from A, the chain is A, B,
// A: A keeps its B, and B's field back to A is empty.
TEST_F(SceneTest, TemplatesReferringToThemselvesReportTheCycle) {
  dir.Write("content/resources/Templates/Self.json",
            R"({"name": "Self", "components": [{"type": "Wired", "outside": {"template": "Templates/Self"}}]})");
  dir.Write("content/resources/Templates/A.json",
            R"({"name": "A", "components": [{"type": "Wired", "outside": {"template": "Templates/B"}}]})");
  dir.Write("content/resources/Templates/B.json",
            R"({"name": "B", "components": [{"type": "Wired", "outside": {"template": "Templates/A"}}]})");
  Scene("Loop", R"({"objects": [
    {"name": "S", "components": [{"type": "Wired", "outside": {"template": "Templates/Self"}}]},
    {"name": "T", "components": [{"type": "Wired", "outside": {"template": "Templates/A"}}]}]})");
  LogCapture log;
  ASSERT_TRUE(world->LoadScene("Loop"));
  EXPECT_TRUE(log.Contains("Template refers to itself: Templates/Self -> Templates/Self"))
      << ::testing::PrintToString(log.Texts());
  EXPECT_TRUE(log.Contains("Template refers to itself: Templates/A -> Templates/B -> Templates/A"));
  GameObject* self = world->Find("S")->GetComponent<Wired>()->outside.Get();
  ASSERT_NE(self, nullptr);  // the outer load keeps the template, its inner reference empty
  EXPECT_EQ(self->GetComponent<Wired>()->outside.Get(), nullptr);
  GameObject* a = world->Find("T")->GetComponent<Wired>()->outside.Get();
  ASSERT_NE(a, nullptr);
  GameObject* b = a->GetComponent<Wired>()->outside.Get();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetComponent<Wired>()->outside.Get(), nullptr);
}

// Bad loads Tile through outside, but its partner value, a number where a path belongs, fails it.
// Undoing Bad must not take Tile along, which is a template in its own right.
TEST_F(SceneTest, AFailedTemplateKeepsTheTemplatesItLoaded) {
  dir.Write("content/resources/Templates/Tile.json", R"({"name": "Tile"})");
  dir.Write("content/resources/Templates/Bad.json", R"({"name": "Bad", "components": [{"type": "Wired",
    "outside": {"template": "Templates/Tile"}, "partner": {"template": 5}}]})");
  LogCapture log;
  EXPECT_EQ(Resources::LoadTemplate("Templates/Bad"), nullptr);
  EXPECT_TRUE(log.Contains("a reference is a path"));
  GameObject* tile = Resources::LoadTemplate("Templates/Tile");
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->Alive());
  EXPECT_EQ(tile->Name(), "Tile");
  EXPECT_EQ(FindObjectsOfType<Wired>().size(), 0u);
}

TEST_F(SceneTest, TemplatesAreAssetsThatCloneIntoTheScene) {
  dir.Write("content/resources/Templates/Tile.json",
            R"({"name": "Tile", "components": [{"type": "Wired", "inside": "./Icon"}], "children": [{"name": "Icon"}]})");
  // The first three bytes are the UTF-8 byte-order mark. The last hex escape ends at <, which is
  // no hex digit; a letter from a to f in its place would be read as part of the escape.
  dir.Write("content/resources/Config/Config.xml", "\xEF\xBB\xBF<Config/>");
  Scene("Menu", R"({"objects": [{"name": "Menu", "components": [{"type": "Wired", "outside": {"template": "Templates/Tile"}}]}]})");
  ASSERT_TRUE(world->LoadScene("Menu"));
  auto* menu = world->Find("Menu")->GetComponent<Wired>();
  GameObject* tmpl = menu->outside.Get();
  ASSERT_NE(tmpl, nullptr);
  EXPECT_TRUE(tmpl->IsAsset());
  EXPECT_EQ(tmpl->GetComponent<Wired>()->awakeCalls, 0);  // templates never run
  EXPECT_EQ(FindObjectsOfType<Wired>().size(), 1u);
  EXPECT_EQ(Resources::LoadTemplate("Templates/Tile"), tmpl);  // loaded once
  GameObject* clone = Instantiate(tmpl);
  EXPECT_FALSE(clone->IsAsset());
  // The clone's reference has moved to its own Icon; copied unchanged, it would still point into
  // the template.
  EXPECT_EQ(clone->GetComponent<Wired>()->inside.Get(), &clone->transform().GetChild(0)->gameObject());
  EXPECT_EQ(FindObjectsOfType<Wired>().size(), 2u);
  EXPECT_EQ(Resources::LoadText("Config/Config").value(), "<Config/>");  // byte-order mark dropped
  EXPECT_FALSE(Resources::LoadText("Config/Missing").has_value());
}

}  // namespace
