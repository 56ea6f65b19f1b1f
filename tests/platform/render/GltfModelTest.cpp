/*
 * Builds game objects from .glb models and checks what the loader makes of them. Real models are
 * read from the source tree; Glb takes one apart into JSON and binary data, a test edits the JSON,
 * and Pack writes a well-formed container round the result, so that the edit alone is what the
 * loader meets. Broken files must give a null model and a single line of error, while the good
 * ones are checked for placement, materials, levels of detail, colliders, extras and clips.
 * Several edits address nodes, meshes and materials by index and so depend on the layout of the
 * house model.
 */
#include "platform/render/GltfModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelAnimation.h"
#include "platform/render/NodeExtras.h"
#include "support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Engine::GltfModel;
using Json = nlohmann::json;

// PROUD_SOURCE_DIR must be a string literal, since it is joined to the path at compile time.
const std::string kModels = PROUD_SOURCE_DIR "/content/resources/Models/";

// The two chunks of a .glb file, to take a real model apart and put a changed one together.
struct Glb {
  Json json;
  std::string bin;

  // Expects a well-formed file with the JSON chunk first and the binary chunk right after it; the
  // lengths are used as read. The file header takes 12 bytes, then each chunk has a 4-byte length
  // and a 4-byte type before its data, so the JSON starts at 20. With 100 bytes of JSON the binary
  // length is at 120 and its data at 128.
  static Glb Unpack(const std::string& bytes) {
    auto word = [&](std::size_t at) {
      std::uint32_t v;
      // Copied rather than read through a cast pointer, because the position in the string need
      // not be aligned for a 32-bit value. The format is little-endian and the bytes are taken in
      // the host's order.
      std::memcpy(&v, bytes.data() + at, 4);
      return static_cast<std::size_t>(v);
    };
    Glb glb;
    const std::size_t jsonLength = word(12);
    glb.json = Json::parse(bytes.substr(20, jsonLength));
    const std::size_t binAt = 20 + jsonLength;
    glb.bin = bytes.substr(binAt + 8, word(binAt));
    return glb;
  }
  // Puts the chunks together again and computes the lengths anew. A text passed in replaces the
  // JSON as it stands, which lets a test pack JSON that does not parse. Both chunks are filled up
  // to a multiple of 4 as the format demands, the JSON with spaces so that it still parses, the
  // binary data with zeros.
  std::string Pack(std::string text = {}) const {
    if (text.empty()) text = json.dump();
    while (text.size() % 4) text += ' ';
    std::string data = bin;
    while (data.size() % 4) data += '\0';
    std::string out;
    auto word = [&](std::size_t v) {
      const auto w = static_cast<std::uint32_t>(v);
      out.append(reinterpret_cast<const char*>(&w), 4);
    };
    out += "glTF";
    word(2);
    // The total counts the file header, two chunk headers and the padded data: 10 bytes of JSON
    // and 5 of binary data become 12 and 8, so 12 + 8 + 12 + 8 + 8 = 48.
    word(12 + 8 + text.size() + 8 + data.size());
    word(text.size());
    out += "JSON";
    out += text;
    word(data.size());
    // The length is given so that the zero byte is kept; appending the plain literal would stop
    // after three characters and shift all that follows.
    out += std::string("BIN\0", 4);
    out += data;
    return out;
  }
};

class GltfModelTest : public TestSupport::EngineTest {
 protected:
  // The path given here is the one that error and log messages must start with.
  GameObject* Build(const std::string& bytes, std::string& error) {
    return GltfModel::Build(*world, bytes, "Models/Test.glb", "Test", error);
  }
  // gtest makes a new fixture for each test, so every test starts from the bytes as they are on
  // disk.
  std::string house = TestSupport::ReadFile(kModels + "Dum 1.glb");
};

TEST_F(GltfModelTest, BadFilesGiveOneReasonNamingTheFileAndLeaveNothing) {
  const Glb good = Glb::Unpack(house);
  // Edits a copy, so the cases do not build on each other, and leaves the binary data alone.
  auto changed = [&](auto edit) {
    Glb copy = good;
    edit(copy.json);
    return copy.Pack();
  };
  Glb chain = good;
  // The house has three nodes, so the new ones get the indices 3 to 72, and node 3 + i has node 4
  // + i as its child. The last would point to node 73, which does not exist, so its children are
  // removed. With node 3 as the root the tree is 70 deep, past the limit of 64.
  for (int i = 0; i < 70; ++i) chain.json["nodes"].push_back({{"name", "Part"}, {"children", {i + 4}}});
  chain.json["nodes"].back().erase("children");
  chain.json["scenes"][0]["nodes"] = {3};
  const std::string nested = "{\"asset\": {\"version\": \"2.0\"}, \"extras\": " + std::string(100, '[') +
                             std::string(100, ']') + "}";
  Glb shortBin = good;
  // Pack writes lengths that fit the shortened data, so the container itself is consistent. Only
  // the JSON still refers to data past the end, unlike in the "truncated" case, where the file
  // stops short of its declared length.
  shortBin.bin.resize(shortBin.bin.size() / 3);
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;  // part of the message
  } cases[] = {
      {"empty", "", ""},
      {"truncated", house.substr(0, house.size() / 2), ""},
      {"not a glb", "plain text, not a model", ""},
      {"corrupt JSON", good.Pack("{\"asset\": {\"version\": \"2.0\"}, \"nodes\": [ oops"), ""},
      {"oversized", std::string(GltfModel::kMaxFileBytes + 1, '\0'), "too large"},
      {"mesh index", changed([](Json& j) { j["nodes"][0]["mesh"] = 99; }), "out of range"},
      {"accessor index", changed([](Json& j) { j["meshes"][0]["primitives"][0]["indices"] = 999; }), "out of"},
      {"material index", changed([](Json& j) { j["meshes"][0]["primitives"][0]["material"] = 50; }), "out of range"},
      {"vertex index", changed([](Json& j) {
         // The count is cut for all attributes together, so they still agree with each other and
         // only the indices above 2 are out of range.
         for (const auto& attribute : j["meshes"][0]["primitives"][0]["attributes"]) j["accessors"][attribute.get<int>()]["count"] = 3;
       }), "vertex index"},
      {"data past the buffer", shortBin.Pack(), ""},
      {"node twice", changed([](Json& j) { j["nodes"][0]["children"] = Json::array({0}); }), "twice"},
      {"scene index", changed([](Json& j) { j["scene"] = 7; }), ""},
      {"not triangles", changed([](Json& j) { j["meshes"][0]["primitives"][0]["mode"] = 1; }), "triangle"},
      {"huge count", changed([](Json& j) {
         // 2^60 positions of 12 bytes each are more than 10^19 bytes, which no machine can
         // allocate; the request has to end as an ordinary error.
         j["accessors"][j["meshes"][0]["primitives"][0]["attributes"]["POSITION"].get<int>()]["count"] = 1ull << 60;
       }), ""},
      {"deep hierarchy", chain.Pack(), "deeper than 64"},
      {"deeply nested JSON", good.Pack(nested), "nested deeper"},
      {"level height", changed([](Json& j) {
         // The height is a share of the screen's height, so 1.5 cannot be meant.
         for (auto& node : j["nodes"])
           if (node["name"] == "LOD1") node["extras"] = {{"screenHeight", 1.5}};
       }), "screenHeight"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Counted before the build and compared after it: a build that fails halfway must not leave a
    // partly made model among the roots.
    const std::size_t assets = world->RootsOf(0).size();
    std::string error;
    EXPECT_EQ(Build(c.bytes, error), nullptr);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the message begins with the path.
    EXPECT_EQ(error.rfind("Models/Test.glb: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(world->RootsOf(0).size(), assets);
  }
}

TEST_F(GltfModelTest, MaterialsPlacementPartsAndExtrasAreMapped) {
  Glb glb = Glb::Unpack(house);
  Json& j = glb.json;
  // The house has one material, so the two added here get the indices 1 and 2, which the
  // primitives below refer to.
  j["materials"].push_back({{"name", "Sklo"}, {"alphaMode", "BLEND"}, {"doubleSided", true},
                            {"pbrMetallicRoughness", {{"baseColorFactor", {0.214041, 0.214041, 0.214041, 0.5}}}}});
  j["materials"].push_back({{"name", "Svit"}, {"extensions", {{"KHR_materials_unlit", Json::object()}}}});
  j["extensionsUsed"] = Json::array({"KHR_materials_unlit"});
  // The copy shares its accessors with the first primitive, so both have the same triangles and
  // their counts can be compared directly.
  Json glass = j["meshes"][0]["primitives"][0];
  glass["material"] = 1;
  j["meshes"][0]["primitives"].push_back(glass);
  j["meshes"][1]["primitives"][0]["material"] = 2;
  j["meshes"][1]["primitives"][0]["attributes"].erase("NORMAL");
  // glTF matrices are stored column by column: the scale 2 is on the diagonal and the last four
  // numbers hold the translation (1, 2, 3). The engine's z axis points the other way, so z arrives
  // as -3, while y and the scale stay as they are.
  j["nodes"][0]["matrix"] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1};
  j["nodes"][0]["extras"] = {{"voltage", 400}, {"label", "Dům"}};
  j["nodes"][1]["name"] = "Dum LOD2";
  j["nodes"][2]["name"] = "";
  std::string error;
  GameObject* model = Build(glb.Pack(), error);
  ASSERT_NE(model, nullptr) << error;

  Engine::Transform* body = model->transform().Find("Dum");
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->LocalPosition().z, -3.0f);
  EXPECT_FLOAT_EQ(body->LocalPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(body->LocalScale().x, 2.0f);
  ASSERT_NE(body->gameObject().GetComponent<Engine::NodeExtras>(), nullptr);
  const Json extras = body->gameObject().GetComponent<Engine::NodeExtras>()->Value();
  EXPECT_EQ(extras["voltage"], 400);
  EXPECT_EQ(extras["label"], "Dům");

  // two primitives: one child each; the double-sided one has every triangle twice
  ASSERT_EQ(body->Children().size(), 2u);
  auto part = [&](const char* name) { return body->Find(name)->gameObject().GetComponent<Engine::MeshFilter>()->SharedMesh(); };
  // The children are named after the node and numbered from 1 in the order of the primitives. A
  // back face is made as a second triangle, which doubles the count.
  EXPECT_EQ(part("Dum 2")->TriangleCount(), 2 * part("Dum 1")->TriangleCount());
  const auto* glassRenderer = body->Find("Dum 2")->gameObject().GetComponent<Engine::MeshRenderer>();
  ASSERT_NE(glassRenderer->SharedMaterial(), nullptr);
  EXPECT_EQ(glassRenderer->SharedMaterial()->shader, Engine::ShaderKind::Transparent);
  // 0.214041 is the linear value of 0.5 in sRGB, so the colour is converted on loading. Alpha is
  // not a colour and stays 0.5.
  EXPECT_NEAR(glassRenderer->SharedMaterial()->color.r, 0.5f, 0.002f);  // linear in the file
  EXPECT_FLOAT_EQ(glassRenderer->SharedMaterial()->color.a, 0.5f);

  Engine::Transform* low = model->transform().Find("Dum LOD2");
  ASSERT_NE(low, nullptr);
  // Only trees named "LODn" are levels of detail: this one is drawn with the rest.
  EXPECT_TRUE(low->gameObject().ActiveSelf());
  EXPECT_EQ(model->GetComponent<Engine::LodGroup>(), nullptr);
  EXPECT_EQ(low->gameObject().GetComponent<Engine::MeshRenderer>()->SharedMaterial()->shader, Engine::ShaderKind::Unlit);
  // A node with a single primitive carries the mesh itself instead of getting a child for it.
  const auto lowMesh = low->gameObject().GetComponent<Engine::MeshFilter>()->SharedMesh();
  EXPECT_EQ(lowMesh->normals.size(), lowMesh->vertices.size());  // computed
  // The third node, index 2, is found under a name made from its index.
  EXPECT_NE(model->transform().Find("Node 2"), nullptr);
}

TEST_F(GltfModelTest, MissingTextureIsReportedAndTheModelKeepsItsColours) {
  Glb glb = Glb::Unpack(house);
  glb.json["images"] = Json::array({{{"uri", "Omitka.png"}}});
  glb.json["textures"] = Json::array({{{"source", 0}}});
  glb.json["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
  Engine::LogCapture log;
  std::string error;
  GameObject* model = Build(glb.Pack(), error);
  ASSERT_NE(model, nullptr) << error;
  // One message for one missing image, and the build still succeeds: a lost texture is not a
  // reason to refuse the model.
  EXPECT_EQ(log.Count("Models/Test.glb: "), 1);
  EXPECT_TRUE(log.Contains("Omitka.png"));
}

TEST_F(GltfModelTest, TemplatesOfModelFilesComeThroughTheResources) {
  TestSupport::WriteFile(dir.File("content/resources/Models/Dum.glb"), house);
  // The first 100 bytes still hold the file header, but the length it declares is no longer there.
  TestSupport::WriteFile(dir.File("content/resources/Models/Rozbity.glb"), house.substr(0, 100));
  GameObject* model = Engine::Resources::LoadTemplate("Models/Dum");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Name(), "Dum");
  EXPECT_TRUE(model->IsAsset());
  Engine::LogCapture log;
  // A broken file gives a null template and one log entry instead of an error string, since this
  // path has no parameter to return one.
  EXPECT_EQ(Engine::Resources::LoadTemplate("Models/Rozbity"), nullptr);
  EXPECT_EQ(log.Count("Rozbity.glb"), 1);
}

// The committed models carry the conventions the loader maps: placement converted to the
// engine's frame, triangles wound clockwise round their normals, lower levels inactive,
// colliders, extras and clips.
TEST_F(GltfModelTest, LowerLevelsTakeOverAtTheHeightTheirNodeGives) {
  Glb glb = Glb::Unpack(house);
  // Gives an empty list when the build fails, so that a comparison reports the failure.
  const auto build = [&](const Glb& file) {
    std::string error;
    GameObject* model = Build(file.Pack(), error);
    EXPECT_NE(model, nullptr) << error;
    return model ? model->GetComponent<Engine::LodGroup>()->ScreenHeights() : std::vector<float>{};
  };
  for (auto& node : glb.json["nodes"])
    if (node["name"] == "LOD1") node.erase("extras");
  // Without a height in the node the first step falls back to 0.015 and the next to a quarter of
  // it, 0.00375.
  EXPECT_EQ(build(glb), (std::vector<float>{0.015f, 0.015f / 4.0f}));  // a few pixels
  for (auto& node : glb.json["nodes"])
    if (node["name"] == "LOD1") node["extras"] = {{"screenHeight", 0.1}};
  EXPECT_EQ(build(glb), (std::vector<float>{0.1f, 0.015f / 4.0f}));
  // A lower level never takes over above the one before it.
  glb.json["nodes"].push_back({{"name", "LOD2"}, {"mesh", 0}, {"extras", {{"screenHeight", 0.3}}}});
  // A node is only built if the scene reaches it, so the appended one, now the last index, is also
  // listed as a root.
  glb.json["scenes"][0]["nodes"].push_back(glb.json["nodes"].size() - 1);
  // The new level asks for 0.3 and is held down to the 0.1 before it.
  EXPECT_EQ(build(glb), (std::vector<float>{0.1f, 0.1f}));
  // The committed house hands over to its walls and roof at a tenth of the screen.
  EXPECT_EQ(build(Glb::Unpack(house)).front(), 0.1f);
}

TEST_F(GltfModelTest, ModelsComeInTheEnginesFrame) {
  std::string error;
  GameObject* substation =
      GltfModel::Build(*world, TestSupport::ReadFile(kModels + "Rozvodna.glb"), "Rozvodna.glb", "Rozvodna", error);
  ASSERT_NE(substation, nullptr) << error;
  // The 400 kV portal stands at +z, the 110 kV one is turned a quarter round to +x.
  Engine::Transform* in = substation->transform().Find("Portal 400 kV/Link_L1");
  ASSERT_NE(in, nullptr);
  EXPECT_NEAR(in->Position().z, 30.0f, 0.01f);
  EXPECT_NEAR(in->Position().x, -7.0f, 0.01f);
  Engine::Transform* out = substation->transform().Find("Portal 110 kV/Link_L1");
  ASSERT_NE(out, nullptr);
  EXPECT_NEAR(out->Position().x, 40.0f, 0.01f);
  EXPECT_NEAR(out->Position().z, 10.0f + 4.0f, 0.01f);

  const auto* filter = substation->transform().Find("Velin")->gameObject().GetComponentInChildren<Engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  const Engine::Mesh* mesh = filter->SharedMesh().get();
  ASSERT_NE(mesh, nullptr);
  ASSERT_FALSE(mesh->colors.empty());  // the parts' colours in the vertices
  // Turning the z axis round mirrors the model, which would reverse the winding of its triangles
  // unless two indices are swapped as well. For each triangle the cross product of two edges is
  // compared with the normal at its first corner; the count must reach all of them, so a single
  // flipped or flat triangle fails the test.
  int facing = 0;
  for (int t = 0; t < mesh->TriangleCount(); ++t) {
    const auto& v = mesh->vertices;
    const int a = mesh->triangles[t * 3], b = mesh->triangles[t * 3 + 1], c = mesh->triangles[t * 3 + 2];
    const Engine::Vector3 n = glm::cross(v[b] - v[a], v[c] - v[a]);
    if (glm::dot(n, mesh->normals[a]) > 0) ++facing;
  }
  EXPECT_EQ(facing, mesh->TriangleCount());
  // The lower level is there for the model's LodGroup, its renderers off until it picks them.
  ASSERT_NE(substation->GetComponent<Engine::LodGroup>(), nullptr);
  EXPECT_EQ(substation->GetComponent<Engine::LodGroup>()->CurrentLevel(), 0);
  for (const auto* renderer : substation->transform().Find("LOD1")->gameObject().GetComponentsInChildren<Engine::Renderer>(true))
    EXPECT_FALSE(renderer->Enabled());
  EXPECT_TRUE(substation->transform().Find("Velin")->gameObject().GetComponentInChildren<Engine::MeshRenderer>()->Enabled());
  GameObject& collider = substation->transform().Find("Collider")->gameObject();
  EXPECT_EQ(collider.Layer(), Engine::Layers::ColliderModel);
  ASSERT_NE(collider.GetComponent<Engine::BoxCollider>(), nullptr);
  EXPECT_NEAR(collider.GetComponent<Engine::BoxCollider>()->Size().x, 90.0f, 0.01f);
  // Without a mesh filter the collider's shape is not drawn; it serves physics only.
  EXPECT_EQ(collider.GetComponent<Engine::MeshFilter>(), nullptr);

  GameObject* terrain = GltfModel::Build(*world, TestSupport::ReadFile(kModels + "Teren.glb"), "Teren.glb", "Teren", error);
  ASSERT_NE(terrain, nullptr) << error;
  GameObject& ground = terrain->transform().Find("Collider")->gameObject();
  // This node's extras ask for "mesh", and it gets a MeshCollider where the substation's collider
  // node got a box.
  EXPECT_NE(ground.GetComponent<Engine::MeshCollider>(), nullptr);
  ASSERT_NE(ground.GetComponent<Engine::NodeExtras>(), nullptr);
  EXPECT_EQ(ground.GetComponent<Engine::NodeExtras>()->Value()["collider"], "mesh");

  GameObject* turbine = GltfModel::Build(*world, TestSupport::ReadFile(kModels + "Vetrna elektrarna.glb"),
                                         "Vetrna elektrarna.glb", "Vetrna elektrarna", error);
  ASSERT_NE(turbine, nullptr) << error;
  auto* clips = turbine->GetComponent<Engine::ModelAnimation>();
  ASSERT_NE(clips, nullptr);
  auto clip = clips->Clip("Otaceni");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length, 6.0f);
  ASSERT_EQ(clip->curves.size(), 1u);
  // The path leads from the model's root down to the animated node, with the names joined by
  // slashes.
  EXPECT_EQ(clip->curves[0].path, "Gondola/Rotor");
  // a whole turn about the rotor's axis, unwound key by key
  EXPECT_NEAR(clip->curves[0].Evaluate(6.0f).z - clip->curves[0].Evaluate(0.0f).z, 360.0f, 0.01f);
}

}  // namespace
