/*
 * Loads small scenes or a template from JSON written on the spot and checks what the rendering
 * components made of them. The line and light tests read the component state back directly, while
 * the clone test instantiates one template twice, compares the assets of both copies and then
 * finds their colliders by raycast. No test steps a frame, so the expected values must hold as
 * soon as loading or instantiating returns.
 */
#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {

class RenderersTest : public TestSupport::EngineTest {
 protected:
  // objects is the inside of the JSON array, several objects being separated by commas. A failed
  // ASSERT_TRUE leaves just this helper, not the calling test.
  void Scene(const std::string& objects) {
    dir.Write("content/scenes/S.json", R"({"objects": [)" + objects + "]}");
    ASSERT_TRUE(world->LoadScene("S"));
  }
};

TEST_F(RenderersTest, LineRendererPositionsWidthsAndBounds) {
  Scene(R"({"name": "Wire", "transform": {"position": [10, 0, 0]}, "components": [{"type": "LineRenderer",
    "materials": [{"name": "Copper", "shader": "Line"}], "useWorldSpace": false, "startWidth": 0.2, "endWidth": 0.4,
    "positions": [[0, 0, 0], [0, 3, 0]]}]})");
  auto* wire = world->Find("Wire")->GetComponent<LineRenderer>();
  EXPECT_EQ(wire->PositionCount(), 2);
  EXPECT_EQ(wire->SharedMaterial()->shader, ShaderKind::Line);
  // With useWorldSpace off, the stored (0, 3, 0) is moved by the object's position of (10, 0, 0).
  EXPECT_EQ(wire->WorldPositions()[1], Vector3(10, 3, 0));
  // The box round the positions, grown by half the larger width on every side.
  EXPECT_TRUE(VectorNear(wire->GetBounds().Min(), Vector3(9.8f, -0.2f, -0.2f), 1e-6f));
  // Half of the larger width, 0.4, is 0.2: x is 10 + 0.2 and y is 3 + 0.2.
  EXPECT_TRUE(VectorNear(wire->GetBounds().Max(), Vector3(10.2f, 3.2f, 0.2f), 1e-6f));

  // The stored positions stay as they are and are now read as world coordinates, so the object's
  // offset of 10 no longer applies.
  wire->SetUseWorldSpace(true);
  wire->SetPositionCount(3);
  wire->SetPosition(2, {1, 1, 1});
  wire->SetPosition(7, {5, 5, 5});  // out of range: ignored
  EXPECT_EQ(wire->Positions(), (std::vector<Vector3>{{0, 0, 0}, {0, 3, 0}, {1, 1, 1}}));
  EXPECT_EQ(wire->WorldPositions()[1], Vector3(0, 3, 0));
  wire->SetPositionCount(1);
  // Index 1 was cut off by the smaller count and reads as zero, not as its former (0, 3, 0).
  EXPECT_EQ(wire->GetPosition(1), Vector3(0, 0, 0));
}

TEST_F(RenderersTest, LightsLoadByKind) {
  Scene(R"({"name": "Sun", "components": [{"type": "Light", "lightType": "Directional", "intensity": 1.2, "shadows": true}]},
           {"name": "Lamp", "components": [{"type": "Light", "lightType": "Point", "color": "#ffd0a0", "range": 4}]})");
  auto lights = world->FindObjectsOfType<Light>();
  ASSERT_EQ(lights.size(), 2u);
  // Indexing relies on the lights being found in the order the scene lists them.
  EXPECT_EQ(lights[0]->Type(), LightType::Directional);
  EXPECT_FLOAT_EQ(lights[0]->Intensity(), 1.2f);
  EXPECT_TRUE(lights[0]->Shadows());
  EXPECT_EQ(lights[1]->Type(), LightType::Point);
  EXPECT_FLOAT_EQ(lights[1]->Range(), 4);
  EXPECT_NEAR(lights[1]->Color().g, 0xd0 / 255.0f, 1e-6f);
}

TEST_F(RenderersTest, ClonesShareAssetsAndCollideWhereTheyAre) {
  dir.Write("content/resources/Templates/Pylon.json", R"({"name": "Pylon", "components": [
    {"type": "MeshFilter", "mesh": {"primitive": "box", "size": [1, 4, 1]}},
    {"type": "MeshRenderer", "materials": [{"name": "Steel"}], "receiveShadows": false},
    {"type": "BoxCollider", "size": [1, 4, 1]},
    {"type": "Animator", "speed": 0.5, "controller": {"states": [{"name": "Idle"}]}}]})");
  const GameObject* pylon = Resources::LoadTemplate("Templates/Pylon");
  ASSERT_NE(pylon, nullptr);
  GameObject* a = Instantiate(pylon, Vector3(0, 0, 10), IdentityRotation());
  GameObject* b = Instantiate(pylon, Vector3(5, 0, 10), IdentityRotation());
  // Equal handles mean that both clones refer to one mesh; the material and controller are
  // compared in the same way.
  EXPECT_EQ(a->GetComponent<MeshFilter>()->SharedMesh(), b->GetComponent<MeshFilter>()->SharedMesh());
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->SharedMaterial(), b->GetComponent<MeshRenderer>()->SharedMaterial());
  EXPECT_FALSE(b->GetComponent<MeshRenderer>()->ReceiveShadows());
  EXPECT_FLOAT_EQ(b->GetComponent<Animator>()->Speed(), 0.5f);
  EXPECT_EQ(a->GetComponent<Animator>()->Controller(), b->GetComponent<Animator>()->Controller());
  RaycastHit hit;
  // The boxes are 1 wide and stand 5 apart, so a ray at x = 5 can meet b but not a.
  ASSERT_TRUE(Physics::Raycast(Ray({5, 1.5f, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.Get(), b->GetComponent<BoxCollider>());
  // This ray runs along x at z = 10, through both clones.
  EXPECT_EQ(Physics::RaycastAll(Ray({-5, 0, 10}, {1, 0, 0})).size(), 2u);
  EXPECT_TRUE(Physics::RaycastAll(Ray({-5, 0, 0}, {1, 0, 0})).empty());  // the template, at the origin, never collides
}

}  // namespace
