// The committed models: each loads cleanly, has the parts its users find by name, stays within
// its triangle budget at full detail, and all of them together stay small.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/math/Rotation.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/AssetCache.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelAnimation.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
// The macro is a string literal that joins the one after it, so this path points into the source
// tree, not into the test's own directory.
const fs::path kModels = PROUD_SOURCE_DIR "/content/resources/Models";

// Triangles drawn when the model shows its full detail: active and enabled renderers only.
int DrawnTriangles(const Engine::Transform& t) {
  // Returning here drops the whole subtree, which is how an inactive parent hides its children
  // although only each object's own flag is read. Parents above the starting transform are not
  // looked at.
  if (!t.gameObject().ActiveSelf()) return 0;
  int n = 0;
  const auto* filter = t.gameObject().GetComponent<Engine::MeshFilter>();
  const auto* renderer = t.gameObject().GetComponent<Engine::MeshRenderer>();
  // An object without a mesh or with a disabled renderer adds nothing itself, but its children are
  // still visited. Levels of detail are switched through the renderers' enabled state, so this sum
  // follows the level on show.
  if (filter && filter->SharedMesh() && renderer && renderer->Enabled()) n += filter->SharedMesh()->TriangleCount();
  for (const Engine::Transform* child : t.Children()) n += DrawnTriangles(*child);
  return n;
}

// Runs the tests against the real content instead of files written by the test.
class ModelContentTest : public TestSupport::EngineTest {
 protected:
  // Replaces the fixture's own setup with a world that reads the source tree's content but keeps
  // its data under the test's directory, apart from the committed files.
  void SetUp() override {
    Engine::PlatformConfig config;
    config.contentDir = PROUD_SOURCE_DIR "/content";
    config.dataDir = dir.File("data");
    MakeWorldWith(config);
  }
  void MakeWorldWith(Engine::PlatformConfig config) {
    // The old world is destroyed before the new one is built. Assignment alone would construct the
    // second while the first was still alive.
    world.reset();
    world = std::make_unique<Engine::World>(config);
  }
};

TEST_F(ModelContentTest, EveryModelLoadsWithinItsBudget) {
  // Each entry gives a model's name, the most triangles it may draw and the paths of parts that
  // must exist below its root. A slash steps down to a child, so renaming any object along a path
  // breaks the check. A new model needs an entry here as well.
  const struct {
    const char* model;
    int triangles;
    std::vector<const char*> parts;
  } expected[] = {
      {"Stozar 400 kV", 3000, {"Telo/Link_Zem_1", "Telo/Izolator_L1/Link_L1", "Telo/Izolator_L2/Link_L2", "Telo/Izolator_L3/Link_L3",
                               "Telo/Izolator_R1/Link_R1", "Telo/Izolator_R2/Link_R2", "Telo/Izolator_R3/Link_R3", "LOD1", "LOD2", "Collider"}},
      {"Stozar 400 kV kotevni", 3000, {"Telo/Izolator_L1in/Link_L1in", "Telo/Izolator_L1out/Link_L1out", "Telo/Izolator_R3in/Link_R3in",
                                       "Telo/Link_bridge_L1a", "Telo/Link_bridge_L1b", "Telo/Link_bridge_L1c", "Telo/Link_Zem_1",
                                       "LOD1", "LOD2", "Collider"}},
      {"Stozar 110 kV", 3000, {"Telo/Link_Zem_1", "Telo/Izolator_L1/Link_L1", "Telo/Izolator_R3/Link_R3", "LOD1", "LOD2", "Collider"}},
      {"Sloup 22 kV", 600, {"Izolator_1/Link_1", "Izolator_2/Link_2", "Izolator_3/Link_3", "LOD1", "Collider"}},
      {"Jaderna elektrarna", 5000, {"Chladici vez 1", "Chladici vez 2", "Reaktorovy blok 1", "Strojovna",
                                    "Rozvodna elektrarny/Portal/Link_L1", "LOD1", "Collider"}},
      {"Uhelna elektrarna", 3000, {"Komin", "Kotelna", "Chladici vez", "LOD1", "Collider"}},
      {"Vodni elektrarna", 1000, {"Hraz", "Nadrz", "Strojovna", "Collider"}},
      {"Horni nadrz", 1500, {"Hraz", "Hladina", "Collider"}},
      {"Vetrna elektrarna", 1000, {"Tubus", "Gondola/Rotor", "Collider"}},
      {"Fotovoltaicka elektrarna", 2000, {"Panely", "LOD1", "Collider"}},
      {"Rozvodna", 2000, {"Portal 400 kV/Link_L1", "Portal 400 kV/Link_Zem_1", "Portal 110 kV/Link_R3", "Transformator 1",
                          "Transformator 2", "Pripojnice", "LOD1", "Collider"}},
      {"Distribucni transformator", 800, {"Transformator", "Izolator_1/Link_1", "Collider"}},
      {"Dum 1", 300, {"Dum", "LOD1", "Collider"}},
      {"Dum 2", 300, {"Dum", "LOD1", "Collider"}},
      {"Dum 3", 300, {"Dum", "LOD1", "Collider"}},
      {"Strom listnaty", 200, {"Lipa", "LOD1", "Collider"}},
      {"Strom jehlicnaty", 200, {"Smrk", "LOD1", "Collider"}},
      {"Teren", 8000, {"Zeme", "Reka", "LOD1", "Collider"}},
      {"Parni turbina", 1200, {"Zaklad", "Skrin", "Hridel/Rotor", "Collider"}},
      {"Vetrna turbina", 300, {"Tubus", "Gondola/Vrtule", "Collider"}},
      {"Kontejnment", 800, {"Budova", "Collider"}},
      {"Solarni panel", 300, {"Patka", "Sloup/Vrsek", "Collider"}},
      {"Cerpadlo", 5500, {"Zaklad", "Dily/00_Rotor", "Dily/01_AxialniLozisko", "Dily/02_Ucpavky", "Dily/03_UlozeniCerpadla",
                          "Dily/04_StatorElektromotor", "Dily/05_TelesoCerpadla", "Mista/00_Rotor", "Mista/01_AxialniLozisko",
                          "Mista/02_Ucpavky", "Mista/03_UlozeniCerpadla", "Mista/04_StatorElektromotor",
                          "Mista/05_TelesoCerpadla"}},
      {"Puzzle Parni turbina", 5000, {"Zaklad/Tvar", "Spodni skrin/Tvar", "Hridel/Osa", "Lopatky VT/Osa",
                                      "Horni skrin/Pohled/Kamera", "Stator generatoru/Osa", "Budic/Pohled/Kamera"}},
      {"Puzzle Transformator", 3500, {"Zaklad/Tvar", "Jadro/Tvar", "Vinuti/Pohled/Kamera", "Pruchodky VN/Tvar",
                                      "Konzervator/Pohled/Kamera", "Radiatory leve/Tvar"}},
  };
  std::size_t files = 0;
  // Adds one for each .glb file directly in the folder; subfolders are not entered.
  for (const auto& entry : fs::directory_iterator(kModels)) files += entry.path().extension() == ".glb";
  EXPECT_EQ(files, std::size(expected)) << "a model without a check, or a check without a model";
  for (const auto& e : expected) {
    SCOPED_TRACE(e.model);
    // A new capture for each model, started before the load, so that even a single logged line
    // counts against this model only.
    Engine::LogCapture log;
    Engine::GameObject* model = Engine::Resources::LoadTemplate(std::string("Models/") + e.model);
    // This assertion ends the whole test, so models later in the table go unchecked after a failed
    // load.
    ASSERT_NE(model, nullptr);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();
    for (const char* part : e.parts) EXPECT_NE(model->transform().Find(part), nullptr) << part;
    const int triangles = DrawnTriangles(model->transform());
    // Without this lower bound a model that draws nothing would pass its budget.
    EXPECT_GT(triangles, 0);
    EXPECT_LE(triangles, e.triangles);
  }
}

TEST_F(ModelContentTest, AFarTreeShowsItsLowerLevelAndANearOneItsFullDetail) {
  ASSERT_TRUE(world->LoadScene("Krajina"));
  const Engine::Camera* camera = Engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The test moves an instance, so the loaded template keeps its own position.
  Engine::GameObject* tree = Engine::Instantiate(Engine::Resources::LoadTemplate("Models/Strom listnaty"));
  ASSERT_NE(tree, nullptr);
  // Places the tree straight ahead of the camera, runs a frame and counts what is drawn. The frame
  // has to come between the move and the count, because the level is chosen while a frame runs.
  const auto ahead = [&](float distance) {
    tree->transform().SetPosition(camera->transform().Position() + camera->transform().Forward() * distance);
    Frames(1);
    return DrawnTriangles(tree->transform());
  };
  const int full = ahead(30);
  EXPECT_GT(full, 16);  // the trunk and the crown
  const int far = ahead(3000);  // a few pixels tall
  EXPECT_LT(far, full);
  // At the far distance the tree must switch to a simpler shape, not vanish.
  EXPECT_GT(far, 0);
  // Coming back restores the same count, so the switch works in both directions.
  EXPECT_EQ(ahead(30), full);
}

TEST_F(ModelContentTest, LatticePylonsThinOutInTwoStepsWithDistance) {
  ASSERT_TRUE(world->LoadScene("Krajina"));
  const Engine::Camera* camera = Engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (const char* name : {"Models/Stozar 400 kV", "Models/Stozar 400 kV kotevni", "Models/Stozar 110 kV"}) {
    SCOPED_TRACE(name);
    // Pylons from earlier rounds are not destroyed here, but each count walks only the current
    // pylon's own transform, so they do not add to it.
    Engine::GameObject* pylon = Engine::Instantiate(Engine::Resources::LoadTemplate(name));
    ASSERT_NE(pylon, nullptr);
    const auto ahead = [&](float distance) {
      pylon->transform().SetPosition(camera->transform().Position() + camera->transform().Forward() * distance);
      Frames(1);
      return DrawnTriangles(pylon->transform());
    };
    // about a quarter of the screen's height, 1 % of it and under 0.2 %
    const int full = ahead(300), lower = ahead(7000), lowest = ahead(40000);
    // The three counts above are initialised from left to right, so the pylon really moves to 300,
    // 7000 and 40000 in turn. Strict comparisons demand a real saving at both steps, and the last
    // level must still draw something.
    EXPECT_LT(lower, full);
    EXPECT_LT(lowest, lower);
    EXPECT_GT(lowest, 0);
    EXPECT_EQ(ahead(300), full);
  }
}

TEST_F(ModelContentTest, ClipsOfModelsAreAnimationResources) {
  std::string error;
  auto& cache = world->Subsystem<Engine::AssetCache>();
  // The last part of the path names the clip and the rest names the model, as the error text below
  // shows by quoting them separately.
  auto clip = cache.Get<Engine::AnimationClip>("Models/Vetrna elektrarna/Otaceni", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name, "Otaceni");
  // The model exists but the clip does not: the result is null and the reason comes back through
  // error.
  EXPECT_EQ(cache.Get<Engine::AnimationClip>("Models/Vetrna elektrarna/Zastaveni", error), nullptr);
  EXPECT_EQ(error, "model 'Models/Vetrna elektrarna' has no animation 'Zastaveni'");

  // played by the model's own player: the rotor turns a third round in two seconds
  Engine::GameObject* turbine = Engine::Instantiate(Engine::Resources::LoadTemplate("Models/Vetrna elektrarna"));
  ASSERT_NE(turbine, nullptr);
  turbine->GetComponent<Engine::ModelAnimation>()->Play("Otaceni");
  // A third of a round is 120 degrees in two seconds, or 60 degrees a second. The expected 60
  // degrees therefore means that these 60 frames make up one second.
  Frames(60);
  // The rotation is read relative to the rotor's parent, so the placement of the turbine does not
  // matter. The tolerance of one degree is about one frame of turning.
  const Engine::Vector3 angles = Engine::EulerAngles(turbine->transform().Find("Gondola/Rotor")->LocalRotation());
  EXPECT_NEAR(angles.z, 60.0f, 1.0f);
}

TEST_F(ModelContentTest, AllModelsTogetherStayUnderTenMegabytes) {
  std::uintmax_t bytes = 0;
  // Counts every regular file in the folder and its subfolders, not just the .glb files.
  // Directories add 0, since their file_size is not a meaningful number.
  for (const auto& entry : fs::recursive_directory_iterator(kModels)) bytes += entry.is_regular_file() ? entry.file_size() : 0;
  EXPECT_LE(bytes, 10u * 1024u * 1024u);
}

TEST_F(ModelContentTest, TheLandscapeLoadsFromTheModels) {
  Engine::LogCapture log;
  ASSERT_TRUE(world->LoadScene("Krajina"));
  // Only errors fail here; warnings may appear, unlike in the model check above, which wants an
  // empty log.
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
  for (const char* name : {"Jaderna elektrarna", "Rozvodna", "Stozar 400 kV 1", "Stozar 110 kV 1", "Sloup 22 kV 1", "Dum 1", "Teren"})
    EXPECT_NE(world->Find(name), nullptr) << name;
}

}  // namespace
