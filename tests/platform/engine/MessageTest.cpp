/*
 * Checks how far a message travels by each way of sending: to one object, up through the ancestors
 * or down to active descendants. Each listener appends its object's name and the received number
 * to a shared vector, so order and repeats show.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace Engine;

namespace {

std::vector<std::string> received;

class Listener : public Component {
 public:
  Listener() {
    // any_cast throws std::bad_any_cast unless the argument holds exactly an int, so a test that
    // sends OnTap must pass one.
    OnMessage("OnTap", [this](const std::any& a) {
      received.push_back(gameObject().Name() + ":" + std::to_string(std::any_cast<int>(a)));
    });
  }
};

class MessageTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    received.clear();
    root = GameObject::Create("Root");
    mid = GameObject::Create("Mid", &root->transform());
    leaf = GameObject::Create("Leaf", &mid->transform());
    other = GameObject::Create("Other", &mid->transform());
    for (GameObject* o : {root, mid, leaf, other}) o->AddComponent<Listener>();
    mid->AddComponent<Listener>();  // two listeners on one object both hear it
  }
  GameObject *root, *mid, *leaf, *other;
};

TEST_F(MessageTest, SendReachesOnlyTheObject) {
  mid->SendMessage("OnTap", 1);
  EXPECT_EQ(received, (std::vector<std::string>{"Mid:1", "Mid:1"}));
}

TEST_F(MessageTest, UpwardsReachesTheAncestors) {
  leaf->SendMessageUpwards("OnTap", 2);
  EXPECT_EQ(received, (std::vector<std::string>{"Leaf:2", "Mid:2", "Mid:2", "Root:2"}));
}

TEST_F(MessageTest, BroadcastReachesActiveDescendantsInOrder) {
  // Other is Leaf's sibling; while inactive it must be left out.
  other->SetActive(false);
  root->BroadcastMessage("OnTap", 3);
  EXPECT_EQ(received, (std::vector<std::string>{"Root:3", "Mid:3", "Mid:3", "Leaf:3"}));
}

TEST_F(MessageTest, UnhandledMessagesAreDropped) {
  root->BroadcastMessage("OnNothing");
  EXPECT_TRUE(received.empty());
}

}  // namespace
