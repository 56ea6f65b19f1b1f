/*
 * Checks when components get their callbacks, from creation through frames, deactivation and
 * destruction to quitting and world teardown, and which objects the searches by type, name and
 * hierarchy return. A test component appends an entry to one file-wide vector in each callback,
 * and the tests compare that vector with the expected sequence. Some callbacks run inside the
 * engine call that causes them and others wait for a frame, so the place of each Frames call
 * decides what a test may expect.
 */
#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Outlives each test, so SetUp has to empty it before the next one compares whole sequences.
std::vector<std::string> events;

// Records every callback as "<object>.<callback>".
class Recorder : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* what) { events.push_back(gameObject().Name() + "." + what); }
};

class LifecycleTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
  }
};

TEST_F(LifecycleTest, CallbacksRunInTheirOrderAroundTheFrame) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>();
  EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));  // at once
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                              "A.Update", "A.LateUpdate"}));
  events.clear();
  a->SetActive(false);
  Frames(1);
  a->SetActive(true);
  // Destroy only files a request: the comparison below still lacks OnDisable and OnDestroy, which
  // come with the next frame.
  Destroy(a);
  EXPECT_EQ(events, (std::vector<std::string>{"A.OnDisable", "A.OnEnable"}));
  Frames(1);
  // A destroyed object gets no more updates, even in the frame of the request.
  EXPECT_EQ(events, (std::vector<std::string>{"A.OnDisable", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndStartBeforeTheirFirstUpdate) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C", &parent->transform());
  // The child is active itself but its parent is not, so adding the component must not even call
  // Awake yet.
  child->AddComponent<Recorder>();
  Frames(3);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());

  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
  Frames(1);
  EXPECT_EQ(events[2], "C.Start");
  EXPECT_EQ(events[3], "C.Update");
}

TEST_F(LifecycleTest, DisabledComponentKeepsItsStartUntilEnabled) {
  GameObject* a = GameObject::Create("A");
  auto* r = a->AddComponent<Recorder>();
  r->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable"}));
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(events.back(), "A.LateUpdate");
  // Entries 0 to 2 are Awake, OnEnable and OnDisable, and entry 3 is the second OnEnable, so the
  // Start held back through two disabled frames lands at 4.
  EXPECT_EQ(events[4], "A.Start");
  EXPECT_TRUE(r->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, QuitCallbacksRunOnceForLiveComponents) {
  GameObject::Create("A")->AddComponent<Recorder>();
  world->Quit();
  world->Quit();
  EXPECT_EQ(std::count(events.begin(), events.end(), "A.Quit"), 1);
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(LifecycleTest, WorldTeardownDisablesAndDestroysEverything) {
  GameObject::Create("A")->AddComponent<Recorder>();
  // No frame has run, so neither Start nor an update comes before the teardown.
  world.reset();
  EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, FindByTypeSeesActiveObjectsInCreationOrder) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* c = GameObject::Create("C", &a->transform());
  // Components are added in the order b, c, a, yet the search returns a, b, c: the creation order
  // of the objects counts. Hierarchy order would put c before b.
  auto* rb = b->AddComponent<Recorder>();
  auto* rc = c->AddComponent<Recorder>();
  auto* ra = a->AddComponent<Recorder>();
  EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{ra, rb, rc}));
  b->SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{ra, rc}));
  EXPECT_EQ(FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{ra, rb, rc}));
  EXPECT_EQ(FindObjectOfType<Recorder>(), ra);
  EXPECT_EQ(world->Find("C"), c);
  EXPECT_EQ(world->Find("B"), nullptr);  // inactive
  // Hierarchy lookups: self first, then children in order.
  EXPECT_EQ(a->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra, rc}));
  EXPECT_EQ(c->GetComponentInParent<Recorder>(), rc);
  EXPECT_EQ(a->GetComponentInChildren<Transform>(), &a->transform());
}

}  // namespace
