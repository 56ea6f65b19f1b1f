/*
 * Checks when destroyed objects and components really go away: Destroy waits for the end of the
 * frame, DestroyImmediate acts at once. Frames(1) steps the world, and Ref handles show the result
 * because they read as null once their target is gone, where a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class SelfDestroyer : public Component {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    Destroy(&gameObject());
    DestroyImmediate(&gameObject());  // from inside its own update: still safe
    // Writes to the component after its destruction, so its memory has to last until Update
    // returns.
    ++updates;
  }
};

class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

using DestroyTest = TestSupport::EngineTest;

TEST_F(DestroyTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNone) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", &parent->transform());
  Ref<GameObject> parentRef(parent);
  Ref<Transform> childTransform(&child->transform());
  Ref<Counter> counter(child->AddComponent<Counter>());

  // Only the parent is destroyed; the child and its component must go with it.
  Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there until the end of the frame
  EXPECT_EQ(world->Find("Child"), child);
  Frames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_EQ(parentRef, nullptr);
  EXPECT_EQ(childTransform.Get(), nullptr);
  EXPECT_EQ(counter.Get(), nullptr);
  EXPECT_EQ(world->Find("Child"), nullptr);
  EXPECT_TRUE(FindObjectsOfType<Counter>().empty());
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
  GameObject* o = GameObject::Create("O");
  Ref<Counter> a(o->AddComponent<Counter>());
  Counter* b = o->AddComponent<Counter>();
  Frames(1);
  Destroy(a.Get());
  Frames(1);
  EXPECT_FALSE(a);
  EXPECT_EQ(o->GetComponent<Counter>(), b);
  // One update for each of the two frames: losing its sibling did not cost it a turn.
  EXPECT_EQ(b->updates, 2);
}

TEST_F(DestroyTest, ImmediateDestroyFromOwnUpdateIsSafe) {
  GameObject* o = GameObject::Create("O");
  Ref<SelfDestroyer> s(o->AddComponent<SelfDestroyer>());
  Ref<GameObject> ref(o);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(s);
  // A further frame must run without the destroyed component.
  Frames(1);
}

TEST_F(DestroyTest, ImmediateDestroyDetachesAtOnce) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject::Create("A", &parent->transform());
  GameObject* b = GameObject::Create("B", &parent->transform());
  DestroyImmediate(b);
  EXPECT_EQ(parent->transform().ChildCount(), 1);
  EXPECT_EQ(parent->transform().GetChild(0)->gameObject().Name(), "A");
}

}  // namespace
