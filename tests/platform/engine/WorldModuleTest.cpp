/*
 * Checks the lifetime of per-world modules and the moments at which a component counts as live.
 * Counter and Client write to one shared event list as they are destroyed, which shows the order
 * of teardown after the world itself is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Outlives the worlds, so destructors can still write to it. A test that reads it has to clear it
// first.
std::vector<std::string> events;

// Per-world state that counts its frames through a system.
struct Counter {
  explicit Counter(World& world) : owner(&world) {
    world.AddSystem(FramePhase::AfterLateUpdate, [this] { ++frames; });
  }
  ~Counter() { events.push_back("module gone"); }
  World* owner;
  int frames = 0;
};

// Uses the module while the world tears its objects down.
class Client : public Component {
 public:
  void Awake() override { liveInAwake = IsLive(); }
  void OnEnable() override { liveInOnEnable = IsLive(); }
  void OnDisable() override { liveInOnDisable = IsLive(); }
  // Asks for the module during teardown, which relies on the world destroying its objects before
  // its modules.
  void OnDestroy() override {
    gameObject().world().Subsystem<Counter>();
    events.push_back("client destroyed");
  }
  // Each flag starts as the opposite of what the tests expect, so a callback that did not run
  // cannot pass.
  bool liveInAwake = true, liveInOnEnable = false, liveInOnDisable = true;
};

using WorldModuleTest = TestSupport::EngineTest;

TEST_F(WorldModuleTest, ModulesArePerWorldAndOutliveTheObjects) {
  events.clear();
  Counter& counter = world->Subsystem<Counter>();
  EXPECT_EQ(&world->Subsystem<Counter>(), &counter);
  EXPECT_EQ(counter.owner, world.get());
  Frames(3);
  EXPECT_EQ(counter.frames, 3);
  {
    World other;
    EXPECT_NE(&other.Subsystem<Counter>(), &counter);
  }
  // Only the other world has ended, so its counter is the single entry; the fixture's counter is
  // still alive.
  EXPECT_EQ(events, std::vector<std::string>{"module gone"});
  events.clear();
  GameObject::Create("Client")->AddComponent<Client>();
  world.reset();
  EXPECT_EQ(events, (std::vector<std::string>{"client destroyed", "module gone"}));
}

TEST_F(WorldModuleTest, IsLiveFollowsTheEnableCallbacks) {
  auto* client = GameObject::Create("Client")->AddComponent<Client>();
  EXPECT_FALSE(client->liveInAwake);
  EXPECT_TRUE(client->liveInOnEnable);
  EXPECT_TRUE(client->IsLive());
  client->SetEnabled(false);
  EXPECT_FALSE(client->liveInOnDisable);
  EXPECT_FALSE(client->IsLive());
  // The component itself is not disabled here, but its object is inactive, and that is enough to
  // keep it from being live.
  GameObject* inactive = GameObject::Create("Inactive");
  inactive->SetActive(false);
  EXPECT_FALSE(inactive->AddComponent<Client>()->IsLive());
}

}  // namespace
