/*
 * Checks which pointer callbacks an object with a collider gets, and in what order. A test changes
 * the input, runs frames so that the engine reacts, then takes the log and compares it. Taking
 * empties the log, so each expectation covers the frames since the last one. Drag and up go to the
 * object that was pressed, while enter, over and exit follow what is under the pointer now.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Being both a component and a listener, it can sit beside a collider and write down each callback
// by a short name.
class PointerLog : public Component, public ColliderPointerListener {
 public:
  std::vector<std::string> events;
  void OnPointerDown() override { events.push_back("down"); }
  void OnPointerDrag() override { events.push_back("drag"); }
  void OnPointerUp() override { events.push_back("up"); }
  void OnPointerUpAsButton() override { events.push_back("button"); }
  void OnPointerEnter() override { events.push_back("enter"); }
  void OnPointerOver() override { events.push_back("over"); }
  void OnPointerExit() override { events.push_back("exit"); }
  // The events since the last call.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

class PointerEventsTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // The base class goes first, since Build creates its objects in the engine set up there.
    EngineTest::SetUp();
    Build();
  }
  // The main camera 10 in front of a unit box (a "node") at the origin; on the 1280 x 800
  // screen the box covers the pixels round the centre.
  void Build() {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    node = GameObject::Create("Node");
    node->AddComponent<BoxCollider>();
    log = node->AddComponent<PointerLog>();
  }
  const Vector2 centre{640, 400};
  const Vector2 away{50, 50};
  // Set by Build, and set again when a test builds a second scene.
  GameObject* node = nullptr;
  PointerLog* log = nullptr;
};

TEST_F(PointerEventsTest, PressDragOutAndBackAndReleaseAsButton) {
  auto& in = world->input();
  in.PointerMove(away);
  Frames(1);
  EXPECT_EQ(log->Take(), Events{});
  in.PointerMove(centre);
  Frames(1);
  EXPECT_EQ(log->Take(), (Events{"enter", "over"}));
  Frames(1);
  EXPECT_EQ(log->Take(), Events{"over"});
  in.PointerDown(0, centre);
  Frames(1);
  // The press comes before over, and there is no second enter because the pointer was already on
  // the node.
  EXPECT_EQ(log->Take(), (Events{"down", "over"}));
  in.PointerMove(away);  // held and dragged off the node
  Frames(1);
  // A held press keeps sending drag to the node even off it; exit comes once and over stops.
  EXPECT_EQ(log->Take(), (Events{"drag", "exit"}));
  Frames(1);
  EXPECT_EQ(log->Take(), Events{"drag"});
  in.PointerMove(centre);
  Frames(1);
  EXPECT_EQ(log->Take(), (Events{"drag", "enter", "over"}));
  in.PointerUp(0, centre);
  Frames(1);
  // button comes before up. Having left the node in between does not matter, as the release is
  // over the pressed object.
  EXPECT_EQ(log->Take(), (Events{"button", "up", "over"}));
}

TEST_F(PointerEventsTest, ReleaseElsewhereIsNoButtonAndGoesToThePressedObject) {
  GameObject* other = GameObject::Create("Other");
  // This box spans x from 2.5 to 3.5, clear of the node's -0.5 to 0.5.
  other->transform().SetPosition({3, 0, 0});
  other->AddComponent<BoxCollider>();
  auto* otherLog = other->AddComponent<PointerLog>();
  auto& in = world->input();
  in.PointerDown(0, centre);
  Frames(1);
  // Drops the press events so that the next check sees the release alone.
  log->Take();
  const Vector3 otherOnScreen = Camera::Main()->WorldToScreenPoint({3, 0, 0});
  in.PointerUp(0, Vector2(otherOnScreen));
  Frames(1);
  // The pressed node gets up without button; the other object was never pressed and gets hover
  // events alone.
  EXPECT_EQ(log->Take(), (Events{"up", "exit"}));
  EXPECT_EQ(otherLog->Take(), (Events{"enter", "over"}));
}

TEST_F(PointerEventsTest, NearestColliderWinsIgnoringTheIgnoreRaycastLayerAndHittingTriggers) {
  GameObject* shield = GameObject::Create("Shield");
  // Seen from z = -10, the fronts lie at -2.5 for the shield, -1.5 for the line and -0.5 for the
  // node, so the shield would win if its layer counted.
  shield->transform().SetPosition({0, 0, -2});
  shield->SetLayer(Layers::IgnoreRaycast);
  shield->AddComponent<BoxCollider>();
  auto* shieldLog = shield->AddComponent<PointerLog>();
  GameObject* line = GameObject::Create("Line");
  line->transform().SetPosition({0, 0, -1});
  line->AddComponent<BoxCollider>()->SetIsTrigger(true);
  auto* lineLog = line->AddComponent<PointerLog>();
  world->input().PointerDown(0, centre);
  Frames(1);
  EXPECT_EQ(lineLog->Take(), (Events{"down", "enter", "over"}));
  EXPECT_EQ(log->Take(), Events{});
  EXPECT_EQ(shieldLog->Take(), Events{});
  // Without a main camera nothing is under the pointer.
  Camera::Main()->gameObject().SetActive(false);
  Frames(1);
  // The press is still held, so drag goes on, while exit ends the hover.
  EXPECT_EQ(lineLog->Take(), (Events{"drag", "exit"}));
}

TEST_F(PointerEventsTest, TheFirstTouchIsThePointerOnTouchDevices) {
  PlatformConfig android;
  android.kind = RuntimePlatform::Android;
  // This takes the place of the world from SetUp, so the scene is built again and the input is
  // fetched afterwards.
  MakeWorld(android);
  Build();
  auto& in = world->input();
  // The finger id is 4, so being the first touch is what counts, not having id 0.
  in.TouchBegin(4, centre);
  Frames(1);
  EXPECT_EQ(log->Take(), (Events{"down", "enter", "over"}));
  in.TouchMove(4, centre + Vector2(5, 0));
  Frames(1);
  EXPECT_EQ(log->Take(), (Events{"drag", "over"}));
  in.TouchEnd(4, centre + Vector2(5, 0));
  Frames(1);
  EXPECT_EQ(log->Take(), (Events{"button", "up", "over"}));
}

}  // namespace
