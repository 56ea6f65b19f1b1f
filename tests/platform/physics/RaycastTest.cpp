/*
 * Casts rays at box, sphere, capsule and mesh colliders and checks what is hit, in what order, how
 * far away and with what normal. The fixture lines up three colliders along +z; tests then change
 * layers, trigger flags, enabled or active state, or add objects, and cast again. Apart from the
 * destroyed object, changes must show in the very next cast, with no frame run in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {

// Creates an object holding one collider of type C and returns the collider; the object is reached
// through gameObject().
template <class C>
C* Place(const char* name, const Vector3& position, int layer = Layers::Default) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(position);
  object->SetLayer(layer);
  return object->AddComponent<C>();
}

// Keeps the order of the hits, so one comparison checks both which objects were hit and their
// sequence.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> names;
  for (const auto& hit : hits) names.push_back(hit.collider->gameObject().Name());
  return names;
}

class RaycastTest : public TestSupport::EngineTest {
 protected:
  // Along +z from the origin: a unit box at 5, a ball of radius 1 at 10, an upright capsule of
  // radius 0.5 at 15 (front surfaces at 4.5, 9 and 14.5).
  void SetUp() override {
    EngineTest::SetUp();
    box = Place<BoxCollider>("Box", {0, 0, 5});
    // The ball has a layer of its own so that a mask can pick it out alone.
    ball = Place<SphereCollider>("Ball", {0, 0, 10}, Layers::ColliderModel);
    ball->SetRadius(1);
    capsule = Place<CapsuleCollider>("Capsule", {0, 0, 15});
  }
  const Ray ahead{Vector3(0, 0, 0), Vector3(0, 0, 1)};
  BoxCollider* box = nullptr;
  SphereCollider* ball = nullptr;
  CapsuleCollider* capsule = nullptr;
};

TEST_F(RaycastTest, AllHitsNearestFirstWithPointsNormalsAndDistances) {
  const auto hits = Physics::RaycastAll(ahead);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"Box", "Ball", "Capsule"}));
  const float distances[] = {4.5f, 9.0f, 14.5f};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_NEAR(hits[i].distance, distances[i], 1e-5f);
    EXPECT_TRUE(VectorNear(hits[i].point, Vector3(0, 0, distances[i]), 1e-5f));
    // The ray meets all three surfaces head on, so the normals point straight back along it.
    EXPECT_TRUE(VectorNear(hits[i].normal, Vector3(0, 0, -1), 1e-5f));
  }
  RaycastHit nearest;
  ASSERT_TRUE(Physics::Raycast(ahead, nearest));
  EXPECT_EQ(nearest.collider.Get(), box);
  // The limit of 10 falls between the ball at 9 and the capsule at 14.5.
  EXPECT_EQ(Names(Physics::RaycastAll(ahead, 10)), (std::vector<std::string>{"Box", "Ball"}));
  // 4.4 stops just short of the box at 4.5.
  EXPECT_FALSE(Physics::Raycast(ahead, 4.4f));
}

TEST_F(RaycastTest, MasksIgnoreRaycastLayerTriggersAndLiveness) {
  EXPECT_EQ(Names(Physics::RaycastAll(ahead, Infinity, Layers::GetMask({"Collider Model"}))),
            (std::vector<std::string>{"Ball"}));
  // The default mask leaves this layer out, so the box drops out until AllLayers is passed. It
  // stays in the layer for the rest of the test, which is why the later lists lack it.
  box->gameObject().SetLayer(Layers::IgnoreRaycast);
  EXPECT_EQ(Names(Physics::RaycastAll(ahead)), (std::vector<std::string>{"Ball", "Capsule"}));
  EXPECT_EQ(Physics::RaycastAll(ahead, Infinity, Layers::AllLayers).size(), 3u);

  ball->SetIsTrigger(true);
  EXPECT_EQ(Physics::RaycastAll(ahead).size(), 2u);  // triggers are hit
  // Ignore drops the trigger ball, and the box is already out by its layer.
  EXPECT_EQ(Names(Physics::RaycastAll(ahead, Infinity, Layers::DefaultRaycastLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Capsule"}));

  // Disabling one collider and deactivating the other's object both take effect at once.
  capsule->SetEnabled(false);
  EXPECT_EQ(Names(Physics::RaycastAll(ahead)), (std::vector<std::string>{"Ball"}));
  ball->gameObject().SetActive(false);
  EXPECT_TRUE(Physics::RaycastAll(ahead).empty());
  // Both are switched back on first, so the ball's absence below can come from Destroy alone.
  ball->gameObject().SetActive(true);
  capsule->SetEnabled(true);
  Destroy(&ball->gameObject());
  Frames(1);
  EXPECT_EQ(Names(Physics::RaycastAll(ahead)), (std::vector<std::string>{"Capsule"}));
}

TEST_F(RaycastTest, RaysStartingInsideMissAndSidewaysHitsHaveTheirNormals) {
  // The ray starts at the centre of the box, which is therefore not reported.
  EXPECT_EQ(Names(Physics::RaycastAll(Ray({0, 0, 5}, {0, 0, 1}))), (std::vector<std::string>{"Ball", "Capsule"}));
  // From the side: the capsule's body and its top cap.
  RaycastHit hit;
  // Height 2 with radius 0.5 leaves a straight part from y = -0.5 to 0.5, so y = 0.2 meets the
  // side at x = -0.5, 2.5 from the start.
  ASSERT_TRUE(Physics::Raycast(Ray({-3, 0.2f, 15}, {1, 0, 0}), hit));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
  EXPECT_TRUE(VectorNear(hit.normal, Vector3(-1, 0, 0), 1e-5f));
  ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 15}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);  // tip at 1 = half the height of 2
  EXPECT_TRUE(VectorNear(hit.normal, Vector3(0, 1, 0), 1e-5f));
}

TEST_F(RaycastTest, RotatedBoxHitNormalAndBounds) {
  BoxCollider* turned = Place<BoxCollider>("Turned", {0, 0, 0});
  turned->SetSize({2, 2, 2});
  turned->transform().SetEulerAngles({0, 30, 0});
  RaycastHit hit;
  // The ray enters at z = -1.1547 and so travels 3.8453; the fixture's box at z = 5 lies behind
  // this one.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.Get(), turned);
  // The front face lies 1 from the centre along (-sin 30, 0, -cos 30): z = -1 / cos 30.
  EXPECT_NEAR(hit.distance, 5.0f - 1.0f / std::cos(30.0f * 3.14159265f / 180.0f), 1e-5f);
  EXPECT_TRUE(VectorNear(hit.normal, Vector3(-0.5f, 0, -0.8660254f), 1e-5f));

  turned->transform().SetEulerAngles({0, 45, 0});
  turned->transform().SetLocalScale({1, 3, 1});
  // The bounds are aligned to the world axes: a box 2 wide yawed by 45 reaches half its diagonal,
  // sqrt(2), along x and z, and 1 * 3 = 3 along y.
  const Bounds bounds = turned->GetBounds();
  EXPECT_TRUE(VectorNear(bounds.Extents(), Vector3(std::sqrt(2.0f), 3, std::sqrt(2.0f)), 1e-5f));
  EXPECT_TRUE(VectorNear(bounds.Center(), Vector3(0, 0, 0), 1e-6f));
}

TEST_F(RaycastTest, MeshCollidersHitTheFrontsOfTheirTriangles) {
  MeshCollider* wall = Place<MeshCollider>("Wall", {0, 0, 3});
  // No mesh is set on the collider itself; it takes its shape from the filter on the same object,
  // even though the filter is added later.
  wall->gameObject().AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Quad({4, 4}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ahead, hit));
  // The quad at 3 is nearer than the box front at 4.5.
  EXPECT_EQ(hit.collider.Get(), wall);
  EXPECT_NEAR(hit.distance, 3.0f, 1e-6f);
  EXPECT_TRUE(VectorNear(hit.normal, Vector3(0, 0, -1), 1e-6f));
  // From behind the quad is not there.
  EXPECT_EQ(Names(Physics::RaycastAll(Ray({0, 0, 4}, {0, 0, -1}))), std::vector<std::string>{});
  // It scales with its object: 8 wide now.
  wall->transform().SetLocalScale({2, 2, 2});
  // x = 3.5 is outside the unscaled half width of 2 but inside the scaled 4, while 4.5 misses.
  ASSERT_TRUE(Physics::Raycast(Ray({3.5f, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.Get(), wall);
  EXPECT_FALSE(Physics::Raycast(Ray({4.5f, 0, 0}, {0, 0, 1}), hit));
  // A flat quad gives bounds without depth.
  EXPECT_TRUE(VectorNear(wall->GetBounds().Size(), Vector3(8, 8, 0), 1e-5f));
}

TEST_F(RaycastTest, CollidersLoadFromSceneFiles) {
  // One object carries three colliders, each with its own settings, to show that the fields reach
  // the right component.
  dir.Write("content/scenes/S.json", R"({"objects": [{"name": "Plan", "transform": {"position": [0, 0, 40]},
    "components": [{"type": "BoxCollider", "center": [0, 0, 1], "size": [10, 10, 2], "isTrigger": true},
                   {"type": "CapsuleCollider", "center": [0, 2, 0], "radius": 0.25, "height": 3, "direction": 0},
                   {"type": "SphereCollider", "enabled": false}]}]})");
  ASSERT_TRUE(world->LoadScene("S"));
  // The object can be found right after loading, before a frame has run.
  GameObject* plan = world->Find("Plan");
  auto* planBox = plan->GetComponent<BoxCollider>();
  EXPECT_TRUE(planBox->IsTrigger());
  EXPECT_EQ(planBox->Size(), Vector3(10, 10, 2));
  EXPECT_EQ(plan->GetComponent<CapsuleCollider>()->Direction(), 0);
  EXPECT_FALSE(plan->GetComponent<SphereCollider>()->Enabled());
  // The box is centred at z = 40 + 1 and 2 deep, so its front is at 40, 10 from the start. The
  // disabled sphere at 40 adds no hit.
  const auto hits = Physics::RaycastAll(Ray({0, 0, 30}, {0, 0, 1}));
  ASSERT_EQ(hits.size(), 1u);  // the capsule lies along x above the ray
  EXPECT_NEAR(hits[0].distance, 10.0f, 1e-5f);
  EXPECT_EQ(hits[0].collider.Get(), planBox);
}

}  // namespace
