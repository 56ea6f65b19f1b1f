// A puzzle model on a small scene of its own: the solving order and the solved state of its
// parts, the grab point, the grey look of a menu image, and a controller without the hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/ModelComponent.h"
#include "games/puzzle/PuzzleModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/VectorMath.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace PuzzleModelTests {

using namespace Game::Puzzle;

// Three parts (the second with its grab point 2 units above it) and an animator whose states
// carry no hooks.
constexpr const char* SceneJson = R"({"objects": [
  {"name": "Stroj", "components": [{"type": "PuzzleModel", "displayName": "Stroj"},
                                   {"type": "Animator", "enabled": false, "controller": {
                                      "states": [{"name": "Slozeno"}, {"name": "Rozklad"}],
                                      "transitions": [{"from": "Slozeno", "to": "Rozklad", "trigger": "Disassemble"},
                                                      {"from": "Rozklad", "to": "Slozeno", "trigger": "Assemble"}]}}],
   "children": [
     {"name": "C", "components": [{"type": "ModelComponent"}, {"type": "MeshFilter", "mesh": {"primitive": "box"}},
                                  {"type": "MeshRenderer", "materials": ["Materials/Beton"]}]},
     {"name": "B", "transform": {"position": [1, 0, 0]},
      "components": [{"type": "ModelComponent", "manipulationPivot": "Stroj/B/Uchop", "DisabledMaterial": "Materials/Sedy"}],
      "children": [{"name": "Uchop", "transform": {"position": [0, 2, 0]}},
                   {"name": "Tvar", "components": [{"type": "MeshFilter", "mesh": {"primitive": "box"}},
                                                   {"type": "MeshRenderer", "materials": ["Materials/Beton", "Materials/Beton"]}]}]},
     {"name": "A", "components": [{"type": "ModelComponent", "id": "Prvni", "SolvedOnStart": true}]}
   ]}
]})";

class PuzzleModelTest : public TestSupport::EngineTest {
 protected:
  // The base set-up comes first because it provides the world and the directory used here. The
  // material files are written before the scene is loaded, since its parts refer to them by path.
  void SetUp() override {
    EngineTest::SetUp();
    dir.Write("content/resources/Materials/Beton.json", R"({"name": "Beton", "shader": "Lit", "color": "#b9b4aa"})");
    dir.Write("content/resources/Materials/Sedy.json", R"({"name": "Sedy", "shader": "Lit", "color": "#808080"})");
    dir.Write("content/scenes/Stroj.json", SceneJson);
    ASSERT_TRUE(world->LoadScene("Stroj"));
    // Lets the loaded objects go through a first frame before the tests use them.
    Frames(1);
    model = Engine::FindObjectOfType<PuzzleModel>();
    ASSERT_NE(model, nullptr);
  }
  PuzzleModel* model = nullptr;
};

TEST_F(PuzzleModelTest, PartsComeInTheReverseOfTheSceneOrderAndShowExactlyWhileSolved) {
  std::vector<std::string> ids;
  for (const auto& c : model->ModelComponents()) ids.push_back(c->Id());
  // The scene lists C, B, A. Reversed, A comes first under its explicit id Prvni, while B and C
  // have no id of their own and go by their object names.
  EXPECT_EQ(ids, (std::vector<std::string>{"Prvni", "B", "C"}));
  model->SetSolved(false);
  EXPECT_FALSE(model->Solved());
  ModelComponent* b = model->GetModelComponentById("B");
  // B itself has no renderer; the one checked belongs to its child Tvar, so hiding a part has to
  // reach its children.
  for (auto* renderer : b->gameObject().GetComponentsInChildren<Engine::Renderer>(true)) EXPECT_FALSE(renderer->Enabled());
  // Solves only the parts marked SolvedOnStart, here Prvni, and leaves the others as they were.
  model->SolveStartingComponents();
  EXPECT_TRUE(model->GetModelComponentById("Prvni")->Solved());
  EXPECT_FALSE(b->Solved());
  model->SetSolved(true);
  EXPECT_TRUE(model->Solved());
  for (auto* renderer : b->gameObject().GetComponentsInChildren<Engine::Renderer>(true)) EXPECT_TRUE(renderer->Enabled());

  // Capturing starts only here, so the message must come from the failed lookup.
  Engine::LogCapture log;
  EXPECT_EQ(model->GetModelComponentById("Z"), nullptr);
  EXPECT_TRUE(log.Contains("Model Component Z was not found on PuzzleModel."));
}

TEST_F(PuzzleModelTest, TheGrabPointMovesThePartByItsOffset) {
  ModelComponent* b = model->GetModelComponentById("B");
  // The part at (1, 0, 0) plus the pivot's offset (0, 2, 0) gives (1, 2, 0).
  EXPECT_NEAR(Engine::Distance(b->ManipulationPosition(), Engine::Vector3(1, 2, 0)), 0, 1e-5f);
  // The call moves the whole part so that its pivot lands on the given point: (5, 5, 5) less the
  // offset (0, 2, 0) leaves the part at (5, 3, 5).
  b->SetManipulationPosition({5, 5, 5});
  EXPECT_NEAR(Engine::Distance(b->transform().Position(), Engine::Vector3(5, 3, 5)), 0, 1e-5f);
  // The same subtraction within the parent's space: a grab point at the origin puts the part at
  // (0, -2, 0).
  b->SetLocalManipulationPosition({0, 0, 0});
  EXPECT_NEAR(Engine::Distance(b->transform().LocalPosition(), Engine::Vector3(0, -2, 0)), 0, 1e-5f);
  // Without a pivot the grab point is the part itself.
  ModelComponent* c = model->GetModelComponentById("C");
  c->SetManipulationPosition({1, 1, 1});
  EXPECT_NEAR(Engine::Distance(c->transform().Position(), Engine::Vector3(1, 1, 1)), 0, 1e-5f);
}

TEST_F(PuzzleModelTest, GreyingOutSwapsEveryMaterialSlotAndPutsTheOriginalsBack) {
  ModelComponent* b = model->GetModelComponentById("B");
  auto* renderer = b->gameObject().GetComponentInChildren<Engine::MeshRenderer>(true);
  // A copy by value, so it still holds the first materials after the renderer's slots have
  // changed.
  const auto original = renderer->SharedMaterials();
  // Two slots, so a swap that touched only the first one would fail the loop below.
  ASSERT_EQ(original.size(), 2u);
  b->SetDisabledInMenu(true);
  EXPECT_TRUE(b->DisabledInMenu());
  for (const auto& material : renderer->SharedMaterials()) EXPECT_EQ(material, b->DisabledMaterial);
  b->SetDisabledInMenu(false);
  EXPECT_EQ(renderer->SharedMaterials(), original);
}

// The scene's animator states have no completion hooks, so nothing could ever report the end of an
// animation.
TEST_F(PuzzleModelTest, AControllerWithoutTheHooksReportsItAndNeverCallsBack) {
  Engine::LogCapture log;
  int calls = 0;
  model->Disassemble([&] { ++calls; });
  model->Assemble([&] { ++calls; });
  // Gives a late callback time to arrive before the count is checked.
  Frames(30);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Contains("Není nastaven DisassembleCompleteBehaviour na Animatoru."));
  EXPECT_TRUE(log.Contains("Není nastaven AssembleCompleteBehaviour na Animatoru."));
  // The scene loads the animator disabled. That it is still disabled and has no current state
  // shows that neither request started an animation.
  EXPECT_FALSE(model->Animator()->Enabled());
  EXPECT_EQ(model->Animator()->GetCurrentAnimatorStateInfo().name, "");
}

}  // namespace PuzzleModelTests
