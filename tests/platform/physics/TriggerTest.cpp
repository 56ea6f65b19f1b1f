#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Records "enter Other" / "exit Other" for its object's colliders.
class TriggerLog : public Component, public TriggerListener {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject().Name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject().Name()); }
};

using Events = std::vector<std::string>;

class TriggerTest : public TestSupport::EngineTest {
 protected:
  // A trigger line far to the left of an obstacle (a unit box tagged "LineObstacle").
  void SetUp() override {
    EngineTest::SetUp();
    line = GameObject::Create("Line");
    line->transform().SetPosition({-5, 0, 0});
    auto* lineBox = line->AddComponent<BoxCollider>();
    lineBox->SetIsTrigger(true);
    lineBox->SetSize({2, 0.2f, 0.2f});
    lineLog = line->AddComponent<TriggerLog>();
    obstacle = GameObject::Create("Obstacle");
    obstacle->SetTag("LineObstacle");
    obstacleCollider = obstacle->AddComponent<BoxCollider>();
    obstacleLog = obstacle->AddComponent<TriggerLog>();
  }
  void MoveLine(float x) { line->transform().SetPosition({x, 0, 0}); }

  GameObject* line = nullptr;
  GameObject* obstacle = nullptr;
  BoxCollider* obstacleCollider = nullptr;
  TriggerLog* lineLog = nullptr;
  TriggerLog* obstacleLog = nullptr;
};

TEST_F(TriggerTest, EnteringAndLeavingGivesOneEventOfEachOnBothSides) {
  Frames(2);
  EXPECT_TRUE(lineLog->events.empty());
  MoveLine(-1.4f);  // the line's end reaches 0.1 into the box
  Frames(1);
  EXPECT_EQ(lineLog->events, Events{"enter Obstacle"});
  EXPECT_EQ(obstacleLog->events, Events{"enter Line"});
  MoveLine(0.5f);
  Frames(3);
  EXPECT_EQ(lineLog->events, Events{"enter Obstacle"});
  MoveLine(1.6f);  // left on the other side
  Frames(1);
  EXPECT_EQ(lineLog->events, (Events{"enter Obstacle", "exit Obstacle"}));
  EXPECT_EQ(obstacleLog->events, (Events{"enter Line", "exit Line"}));
  Frames(2);
  EXPECT_EQ(lineLog->events.size(), 2u);
}

TEST_F(TriggerTest, ARotatedLineMissesWhatItsBoundsWouldTouch) {
  line->transform().SetEulerAngles({0, 0, 45});
  MoveLine(-1.2f);  // its bounds reach past x = -0.5, its body passes 0.04 off the box's corner
  Frames(1);
  EXPECT_TRUE(lineLog->events.empty());
  MoveLine(-0.9f);
  Frames(1);
  EXPECT_EQ(lineLog->events, Events{"enter Obstacle"});
}

TEST_F(TriggerTest, DisablingDeactivatingOrDestroyingEndsTheOverlapAtOnce) {
  MoveLine(0);
  Frames(1);
  obstacleCollider->SetEnabled(false);
  EXPECT_EQ(lineLog->events, (Events{"enter Obstacle", "exit Obstacle"}));
  EXPECT_EQ(obstacleLog->events, (Events{"enter Line", "exit Line"}));
  obstacleCollider->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(lineLog->events.back(), "enter Obstacle");

  // An inactive object hears nothing; the other side hears its exit.
  obstacle->SetActive(false);
  EXPECT_EQ(lineLog->events.back(), "exit Obstacle");
  EXPECT_EQ(obstacleLog->events.back(), "enter Line");
  obstacle->SetActive(true);
  Frames(1);
  EXPECT_EQ(lineLog->events.back(), "enter Obstacle");

  Destroy(obstacle);
  Frames(1);
  EXPECT_EQ(lineLog->events, (Events{"enter Obstacle", "exit Obstacle", "enter Obstacle", "exit Obstacle",
                                     "enter Obstacle", "exit Obstacle"}));
}

TEST_F(TriggerTest, NewOverlapsEnterInTheNextStepAndSolidPairsNever) {
  GameObject* spawned = GameObject::Create("Spawned");
  spawned->transform().SetPosition({-5, 0, 0.1f});
  auto* ball = spawned->AddComponent<SphereCollider>();
  EXPECT_TRUE(lineLog->events.empty());
  Frames(1);
  EXPECT_EQ(lineLog->events, Events{"enter Spawned"});
  // Two solid colliders overlapping: no events; two triggers: events.
  spawned->transform().SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(obstacleLog->events, Events{});
  ball->SetIsTrigger(true);
  Frames(1);
  EXPECT_EQ(obstacleLog->events, Events{"enter Spawned"});
  // Colliders of one object do not overlap each other.
  obstacle->AddComponent<SphereCollider>()->SetIsTrigger(true);
  Frames(1);
  EXPECT_EQ(obstacleLog->events, (Events{"enter Spawned", "enter Spawned"}));
}

}  // namespace
