/*
 * Checks how transforms derive world values from their parents, how siblings are ordered and
 * found, and how a parent's active state reaches its children. Positions and angles are compared
 * with a tolerance, since they pass through rotations.
 */
#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::AnglesNear;
using Engine::Testing::VectorNear;

namespace {

using TransformTest = TestSupport::EngineTest;

TEST_F(TransformTest, ParentingKeepsWorldPoseOrLocalPlacement) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* a = GameObject::Create("A");
  a->transform().SetPosition({10, 0, 2});
  // The offset from the parent is (0, 0, 2). Undoing the yaw of 90 turns it to (-2, 0, 0), and
  // dividing by the scale 2 gives the local position (-1, 0, 0). The local scale becomes 1 / 2 =
  // 0.5 for the same reason.
  a->transform().SetParent(&parent->transform());  // keeps world pose
  EXPECT_TRUE(VectorNear(a->transform().Position(), Vector3(10, 0, 2), 1e-5f));
  EXPECT_TRUE(VectorNear(a->transform().LocalPosition(), Vector3(-1, 0, 0), 1e-5f));
  EXPECT_TRUE(VectorNear(a->transform().LocalScale(), Vector3(0.5f, 0.5f, 0.5f), 1e-5f));

  GameObject* b = GameObject::Create("B");
  b->transform().SetLocalPosition({0, 0, 1});
  // Going the other way, (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10 to
  // (12, 0, 0).
  b->transform().SetParent(&parent->transform(), false);  // keeps local placement
  EXPECT_TRUE(VectorNear(b->transform().LocalPosition(), Vector3(0, 0, 1), 1e-5f));
  EXPECT_TRUE(VectorNear(b->transform().Position(), Vector3(12, 0, 0), 1e-5f));  // yaw 90 turns +z to +x
  EXPECT_TRUE(VectorNear(b->transform().Forward(), Vector3(1, 0, 0), 1e-5f));
  EXPECT_TRUE(AnglesNear(b->transform().EulerAngles(), Vector3(0, 90, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(parent->transform().InverseTransformPoint(b->transform().Position()), Vector3(0, 0, 1), 1e-5f));
}

TEST_F(TransformTest, SiblingOrderAndFind) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* a = GameObject::Create("A", &parent->transform());
  GameObject* b = GameObject::Create("B", &parent->transform());
  GameObject* c = GameObject::Create("C", &b->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
  // The order goes from B, A to A, B and then back to B, A, which puts A at index 1.
  a->transform().SetAsFirstSibling();
  a->transform().SetAsLastSibling();
  EXPECT_EQ(parent->transform().GetChild(1), &a->transform());
  EXPECT_EQ(parent->transform().Find("B/C"), &c->transform());
  EXPECT_EQ(parent->transform().Find("C"), nullptr);  // direct children only
  EXPECT_TRUE(c->transform().IsChildOf(&parent->transform()));
  c->transform().SetParent(nullptr);
  EXPECT_EQ(b->transform().ChildCount(), 0);
  EXPECT_EQ(c->transform().Root(), &c->transform());
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivates) {
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  GameObject* o = GameObject::Create("O");
  // O's own active flag is not changed here; its state in the hierarchy follows from the parent,
  // so it is active again as soon as it leaves.
  o->transform().SetParent(&hidden->transform());
  EXPECT_FALSE(o->ActiveInHierarchy());
  o->transform().SetParent(nullptr);
  EXPECT_TRUE(o->ActiveInHierarchy());
}

}  // namespace
