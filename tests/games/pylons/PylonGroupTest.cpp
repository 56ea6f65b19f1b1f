// Wiring rows of pylons: link-point names, neighbour matching, the endpoint search and its
// failures, bridges, and the joints turned along the wires.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/pylons/Log.h"
#include "games/pylons/RotableJoint.h"
#include "platform/engine/Log.h"
#include "platform/math/Rotation.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"
#include "tests/games/pylons/PylonTestRig.h"

using Engine::Transform;
using Engine::Vector3;
using Engine::Testing::VectorNear;
using Game::Pylons::Connection;
using Game::Pylons::Pylon;
using Game::Pylons::PylonGroup;
using Game::Pylons::RotableJoint;
using PylonTesting::Child;
using PylonTesting::MakePylon;

namespace {

// Builds small object trees by hand, runs the wiring code over them and compares the resulting
// connections, error texts, log lines and joint placements. The first tests call the static name
// checks and searches directly. The later ones put pylons below a group object and call
// CreateConnections, which joins neighbours by link-point name, turns the joints and appends the
// bridges. Objects are placed before wiring because the connections hold world points. The debug
// log flag is shared static state, so the test that turns it on turns it off again.
class PylonGroupTest : public TestSupport::EngineTest {
 protected:
  // Makes a root object with the group on it; pylons join the row by being created below its
  // transform. The default name appears in the log header that the neighbour test compares, so
  // changing it breaks that test.
  PylonGroup* Group(const std::string& name = "Rada") {
    return Engine::GameObject::Create(name)->AddComponent<PylonGroup>();
  }
  static Transform& Named(const std::string& name) {
    Engine::GameObject* found = Engine::World::Current().Find(name);
    EXPECT_NE(found, nullptr) << name;
    return found->transform();
  }
};

// Each row runs one name through the start-point, bridge-start and black-list checks. Link_L1a and
// Link_L1in are refused as starts, while the endpoint search accepts the same names as far ends.
TEST_F(PylonGroupTest, NameGrammar) {
  const struct {
    const char* name;
    bool startpoint;
    bool bridgeStart;
    bool blackListed;
  } cases[] = {
      {"Link_L1", true, false, false},
      {"Link_R2xout", true, false, false},
      {"Link_Zem_1", true, false, false},
      {"Link_Zem1", true, false, false},
      {"Link_3b", true, false, false},
      {"Link_1", true, false, false},
      {"Link_L1zbout", true, false, false},
      {"Link_|1", true, false, false},  // the class [L|R] holds the bar too
      {"Link_L12", false, false, false},
      {"Link_L1a", false, false, false},
      {"Link_L1in", false, false, false},
      {"Link_L1outx", false, false, false},
      {"Link_Zem__1", false, false, false},
      {"Link_L", false, false, false},
      {"link_L1", false, false, false},
      {"Stary Link_L1", false, false, false},
      {"Link_bridge_L1a", false, true, false},
      {"Link_bridge_1a", false, true, false},
      {"Link_bridge_R2a kopie", false, true, false},
      {"Link_bridge_L1b", false, false, false},
      {"Link_bridge_L12a", false, false, false},
      {"LOD1", false, false, true},
      {"Telo LOD2", false, false, true},
      {"LOD1.001", false, false, true},
      {"Link_L1 LOD1", false, false, true},
      {"lod1", false, false, false},
      {"LOD3", false, false, false},
  };
  for (const auto& c : cases) {
    Transform* object = Child(Engine::GameObject::Create("Koren")->transform(), c.name);
    EXPECT_EQ(PylonGroup::IsOutputStartpoint(*object), c.startpoint) << c.name;
    EXPECT_EQ(Pylon::IsBridgeStart(*object), c.bridgeStart) << c.name;
    // The match is a case-sensitive search inside the name: Telo LOD2 and LOD1.001 hit, while lod1
    // does not.
    EXPECT_EQ(PylonGroup::isException(c.name, &PylonGroup::TransformNameBlackList()), c.blackListed) << c.name;
    EXPECT_FALSE(PylonGroup::isException(c.name, nullptr)) << c.name;
  }
}

TEST_F(PylonGroupTest, DeepSearchAndListingSkipBlackListedSubtrees) {
  Transform& root = Engine::GameObject::Create("Link_A")->transform();
  Transform* body = Child(root, "Telo");
  Child(*Child(*body, "Izolator"), "Link_A");
  Transform* low = Child(root, "LOD1");
  Child(*low, "Link_B");
  Transform* direct = Child(root, "Link_B");
  const auto* list = &PylonGroup::TransformNameBlackList();
  // Two objects are called Link_A, so the parent's name tells them apart: the search skips the
  // root it is given and returns the one below Izolator.
  EXPECT_EQ(PylonGroup::FindDeepChild(root, "Link_A", list)->Parent()->gameObject().Name(), "Izolator");
  EXPECT_EQ(PylonGroup::FindDeepChild(root, "Link_B", list), direct);
  // With no list the search goes depth first: LOD1 comes before the direct Link_B among the root's
  // children, so the copy inside it wins although it lies deeper.
  EXPECT_EQ(PylonGroup::FindDeepChild(root, "Link_B", nullptr), &low->GetChild(0)->gameObject().transform());
  // a black-listed object itself is still found by its own name
  EXPECT_EQ(PylonGroup::FindDeepChild(root, "LOD1", list), low);
  std::vector<Transform*> listed;
  // Unlike the search, the listing begins with the root itself. It is in hierarchy order and
  // leaves out LOD1 together with what lies below it.
  PylonGroup::GetTransformsInChildren(root, listed, list);
  std::vector<std::string> names;
  for (const Transform* t : listed) names.push_back(t->gameObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Link_A", "Telo", "Izolator", "Link_A", "Link_B"}));
}

// The search tries names in a fixed order of preference. For Link_R2xout the rows show Link_R2
// before Link_R2x, then Link_R2xa, then Link_R2xin; for Link_L1 it is Link_L1, Link_L1a,
// Link_L1in.
TEST_F(PylonGroupTest, EndpointSearchOrderAndFailures) {
  // Several rows list the less preferred link first, so taking the first match in the hierarchy
  // would fail: Link_R2x stands before Link_R2, yet Link_R2 must be returned.
  const struct {
    const char* start;
    std::vector<const char*> endLinks;
    const char* found;  // none: the search fails with error
    const char* error;
  } cases[] = {
      {"Link_L1", {"Link_L1a", "Link_L1", "Link_L1in"}, "Link_L1", ""},
      {"Link_L1", {"Link_L1in", "Link_L1a"}, "Link_L1a", ""},
      {"Link_L1", {"Link_L1in"}, "Link_L1in", ""},
      {"Link_L1out", {"Link_L1in"}, "Link_L1in", ""},
      {"Link_R2xout", {"Link_R2x", "Link_R2"}, "Link_R2", ""},
      {"Link_R2xout", {"Link_R2xa", "Link_R2x"}, "Link_R2x", ""},
      {"Link_R2xout", {"Link_R2xin", "Link_R2xa"}, "Link_R2xa", ""},
      {"Link_R2xout", {"Link_R2a", "Link_R2xin"}, "Link_R2xin", ""},
      {"Link_3b", {"Link_3"}, "Link_3", ""},
      {"Link_Zem_1", {"Link_Zem_1"}, "Link_Zem_1", ""},
      {"Link_Zem_1", {"Link_Zem1", "Link_Zem_1a", "Link_1"}, nullptr, "Endpoint Link_Zem_1 nenalezen"},
      {"Link_L1", {"Link_R1", "Link_L1b", "Link_1"}, nullptr, "Nenalezen žádný endpoint pro startpoint Link_L1"},
      {"Link_Lx", {"Link_L1"}, nullptr, "Startpoint Link_Lx - špatný formát - chybí povinné číslo"},
  };
  for (const auto& c : cases) {
    Transform& start = Engine::GameObject::Create(c.start)->transform();
    Pylon* end = MakePylon("Konec", nullptr, {0, 0, 0});
    for (const char* link : c.endLinks) Child(end->transform(), link);
    std::string error;
    Transform* found = PylonGroup::FindEndpoint(start, *end, error);
    if (c.found) {
      ASSERT_NE(found, nullptr) << c.start << ": " << error;
      EXPECT_EQ(found->gameObject().Name(), c.found) << c.start;
    } else {
      // On failure the result is null and the reason is in the error text. CreateConnections puts
      // that text into its warning after the start point's name, so the wording is compared
      // exactly.
      EXPECT_EQ(found, nullptr) << c.start;
      EXPECT_EQ(error, c.error) << c.start;
    }
  }
}

TEST_F(PylonGroupTest, EndpointsInsideLowerDetailAreNotFound) {
  Transform& start = Engine::GameObject::Create("Link_L1")->transform();
  Pylon* end = MakePylon("Konec", nullptr, {0, 0, 0});
  // The preferred name is present but sits below LOD2, so the search has to pass it by and fall
  // back to Link_L1in, the last choice.
  Child(*Child(end->transform(), "LOD2"), "Link_L1");
  Child(*Child(end->transform(), "Telo"), "Link_L1in");
  std::string error;
  EXPECT_EQ(PylonGroup::FindEndpoint(start, *end, error)->gameObject().Name(), "Link_L1in");
  // the end pylon's own name is never compared
  Pylon* bare = MakePylon("Link_L1", nullptr, {0, 0, 0});
  EXPECT_EQ(PylonGroup::FindEndpoint(start, *bare, error), nullptr);
}

// Two pylons 100 m apart: each start point of the first in hierarchy order joined to its
// counterpart on the second, a missing counterpart reported and skipped, then the bridges.
TEST_F(PylonGroupTest, NeighboursAreMatchedByNameInHierarchyOrder) {
  PylonGroup* group = Group();
  // This slack is for the wires between pylons. The bridge uses the pylon's own BridgeSlack, which
  // stays at its default here, hence 0.5 in the expected table.
  group->Slack = 0.05f;
  group->SegmentsPerLine = 12;
  group->SegmentsPerBrigeLine = 4;
  group->LineThickness = 0.03f;
  group->LineMaterial = std::make_shared<Engine::Material>();
  Pylon* a = MakePylon("A", &group->transform(), {0, 0, 0});
  Transform* body = Child(a->transform(), "Telo");
  Child(*body, "Link_Zem_1", {0, 40, 0});
  // Link points are compared in world space: the joint at height 30 and the link 4 below it give
  // the expected (-5, 26, 0).
  Child(*Child(*body, "Izolator_L1", {-5, 30, 0}), "Link_L1", {0, -4, 0});
  Child(*body, "Link_R2xout", {5, 26, 0});
  Child(*body, "Link_L12", {0, 1, 0});
  Child(*body, "Link_L1a", {0, 2, 0});
  // Not used as a start because of LOD1, although B offers a matching Link_L2. Link_L3 is the
  // opposite case: a valid start whose counterpart lies below LOD1 in B, which gives the warning
  // and no wire.
  Child(*Child(a->transform(), "LOD1"), "Link_L2", {0, 3, 0});
  Child(a->transform(), "Link_L3", {-9, 20, 0});
  Pylon* b = MakePylon("B", &group->transform(), {0, 0, 100});
  Transform* other = Child(b->transform(), "Telo");
  // B lists Link_L1 before Link_Zem_1, but the wires still come out in A's order, with Link_Zem_1
  // first.
  Child(*other, "Link_L1", {-5, 26, 0});
  Child(*other, "Link_Zem_1", {0, 40, 0});
  Child(*other, "Link_R2x", {5, 26, 0});
  Child(*other, "Link_L2", {-7, 26, 0});
  Child(*Child(b->transform(), "LOD1"), "Link_L3", {-9, 20, 0});
  // The bridge joins two points of the same pylon: local z 2 becomes world z 102, and the wire
  // ends at Link_bridge_L1b at z 100.
  Child(*other, "Link_bridge_L1a", {-5, 24, 2});
  Child(*other, "Link_bridge_L1b", {-5, 22, 0});

  // Set before wiring, because the group writes its log lines only while this flag is on; the end
  // of the test checks the silent case.
  Game::Pylons::Log::DEBUG() = true;
  Engine::LogCapture log;
  const std::vector<Connection> connections = group->CreateConnections();
  const struct {
    Vector3 start, end;
    float slack;
    int segments;
  } expected[] = {
      {{0, 40, 0}, {0, 40, 100}, 0.05f, 12},
      {{-5, 26, 0}, {-5, 26, 100}, 0.05f, 12},
      {{5, 26, 0}, {5, 26, 100}, 0.05f, 12},
      {{-5, 24, 102}, {-5, 22, 100}, 0.5f, 4},
  };
  ASSERT_EQ(connections.size(), std::size(expected));
  for (std::size_t i = 0; i < connections.size(); ++i) {
    EXPECT_TRUE(VectorNear(connections[i].StartPoint, expected[i].start, 1e-4f)) << i;
    EXPECT_TRUE(VectorNear(connections[i].EndPoint, expected[i].end, 1e-4f)) << i;
    EXPECT_FLOAT_EQ(connections[i].Slack, expected[i].slack) << i;
    EXPECT_EQ(connections[i].SegmentsPerLine, expected[i].segments) << i;
    EXPECT_FLOAT_EQ(connections[i].LineThickness, 0.03f) << i;
    EXPECT_EQ(connections[i].LineMaterial, group->LineMaterial) << i;
  }
  // The numbers in brackets are positions in the row. Bridge lines follow those of the span, and a
  // failed start point does not end the run: the bridge is still found after Link_L3 fails.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "======================= Creating connections for ConnectionGroup Rada =======================",
                             "--------------------- Connecting Pylon A (0) and B (1) -------------------------",
                             "Found startpoint Link_Zem_1",
                             "Endpoint found: Link_Zem_1",
                             "Found startpoint Link_L1",
                             "Endpoint found: Link_L1",
                             "Found startpoint Link_R2xout",
                             "Endpoint found: Link_R2x",
                             "Found startpoint Link_L3",
                             "Error searching connection for startPoint: Link_L3; Nenalezen žádný endpoint pro startpoint Link_L3",
                             "Found bridge startpoint in B: Link_bridge_L1a",
                             "Next bridge endpoint found: Link_bridge_L1b",
                         }));
  EXPECT_EQ(log.Lines()[9].level, Engine::LogLevel::Warning);
  EXPECT_EQ(log.Lines()[8].level, Engine::LogLevel::Info);

  // Without DEBUG the same wires and not a line of log.
  Game::Pylons::Log::DEBUG() = false;
  log.Clear();
  EXPECT_EQ(group->CreateConnections().size(), std::size(expected));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PylonGroupTest, RowsOfThreeAndOfOne) {
  PylonGroup* row = Group("Trojice");
  MakePylon("P1", &row->transform(), {0, 0, 0}, {"Link_1", "Link_2"});
  Engine::Transform& inner = Engine::GameObject::Create("Usek", &row->transform())->transform();
  MakePylon("P2", &inner, {0, 0, 50}, {"Link_1", "Link_2"});
  // MakePylon raises each further link by one metre from 10, so the bridge points lie at heights
  // 12 and 13.
  Pylon* last = MakePylon("P3", &row->transform(), {0, 0, 100}, {"Link_1", "Link_2", "Link_bridge_1a", "Link_bridge_1b"});
  Engine::GameObject* off = Engine::GameObject::Create("Vypnuty", &row->transform());
  MakePylon("P4", &off->transform(), {0, 0, 150}, {"Link_1", "Link_2"});
  off->SetActive(false);
  ASSERT_EQ(row->FindPylons().size(), 3u);
  EXPECT_EQ(row->FindPylons()[1]->gameObject().Name(), "P2");
  const std::vector<Connection> wires = row->CreateConnections();
  ASSERT_EQ(wires.size(), 5u);  // two spans of two wires, then the last pylon's bridge
  // Index 2 is the first wire of the second span, so it starts at P2's Link_1 (height 10, z 50).
  // Index 3 ends at P3's Link_2, height 11.
  EXPECT_TRUE(VectorNear(wires[2].StartPoint, {0, 10, 50}, 1e-4f));
  EXPECT_TRUE(VectorNear(wires[3].EndPoint, {0, 11, 100}, 1e-4f));
  EXPECT_TRUE(VectorNear(wires[4].StartPoint, {0, 12, 100}, 1e-4f));
  EXPECT_FLOAT_EQ(wires[4].Slack, last->BridgeSlack);

  PylonGroup* single = Group("Samotar");
  MakePylon("S", &single->transform(), {200, 0, 0}, {"Link_1", "Link_bridge_1a", "Link_bridge_1b"});
  EXPECT_EQ(single->CreateConnections().size(), 1u);
}

// A chain begins at the letter a and gains a wire for each next letter present: a, b, c give two
// wires, while a, c give none because b is missing. Sides are counted apart, so two L points and
// four R points give 1 + 3 = 4.
TEST_F(PylonGroupTest, BridgeChainsFollowTheLettersUntilOneIsMissing) {
  const struct {
    std::vector<const char*> links;
    std::size_t wires;
  } cases[] = {
      {{"Link_bridge_L1a", "Link_bridge_L1b", "Link_bridge_L1c"}, 2},
      {{"Link_bridge_L1a", "Link_bridge_L1b"}, 1},
      {{"Link_bridge_L1a", "Link_bridge_L1c"}, 0},
      {{"Link_bridge_L1b", "Link_bridge_L1c"}, 0},
      {{"Link_bridge_L1a", "Link_bridge_L1b", "Link_bridge_R1a", "Link_bridge_R1b", "Link_bridge_R1c", "Link_bridge_R1d"}, 4},
  };
  for (const auto& c : cases) {
    Pylon* pylon = MakePylon("Kotevni", nullptr, {0, 0, 0});
    // The links are added after the Pylon component, so it has to look them up when the bridges
    // are generated.
    for (const char* link : c.links) Child(pylon->transform(), link);
    pylon->BridgeSlack = 0.25f;
    const auto material = std::make_shared<Engine::Material>();
    const std::vector<Connection> bridges = pylon->GenerateBridgeConnections(7, material, 0.02f);
    ASSERT_EQ(bridges.size(), c.wires) << c.links.size();
    for (const Connection& bridge : bridges) {
      EXPECT_EQ(bridge.SegmentsPerLine, 7);
      EXPECT_FLOAT_EQ(bridge.Slack, 0.25f);
      EXPECT_FLOAT_EQ(bridge.LineThickness, 0.02f);
      EXPECT_EQ(bridge.LineMaterial, material);
    }
  }
  // A bridge point inside a lower level of detail starts no chain.
  Pylon* pylon = MakePylon("Kotevni", nullptr, {0, 0, 0});
  Transform* low = Child(pylon->transform(), "LOD1");
  Child(*low, "Link_bridge_L1a");
  Child(*low, "Link_bridge_L1b");
  EXPECT_TRUE(pylon->GenerateBridgeConnections(7, nullptr, 0.02f).empty());
}

// A span of 100 m (60 across, 80 along) with slack 0.06: the centre lies 1.1 x 100 x 0.06 =
// 6.6 m below the middle for the start joint and as much above it for the end joint, and
// each joint turns so that its link point (4 m below it) points at its centre.
TEST_F(PylonGroupTest, JointsTurnTheirLinkPointsTowardsTheSlackCentre) {
  PylonGroup* group = Group();
  group->Slack = 0.06f;
  Pylon* a = MakePylon("A", &group->transform(), {0, 0, 0});
  Transform* startJoint = Child(a->transform(), "Izolator_L1", {0, 30, 0});
  Transform* startLink = Child(*startJoint, "Link_L1", {0, -4, 0});
  // Left out of the link search because of LOD1 in its name; it turns only through the joint's
  // BoundTransforms, which the comparison of rotations below checks.
  Transform* bound = Child(a->transform(), "Izolator_L1 LOD1", {0, 30, 0});
  auto* joint = startJoint->gameObject().AddComponent<RotableJoint>();
  joint->BoundTransforms.emplace_back(&bound->gameObject());
  Pylon* b = MakePylon("B", &group->transform(), {60, 0, 80});
  Transform* endJoint = Child(b->transform(), "Izolator_L1", {0, 30, 0});
  Transform* endLink = Child(*endJoint, "Link_L1", {0, -4, 0});
  auto* otherJoint = endJoint->gameObject().AddComponent<RotableJoint>();

  // Calculated from the two joints, not the link points: the middle is (30, 30, 40), and 6.6 down
  // gives 23.4. The last argument is false for the start joint and true for the end joint, which
  // flips the offset and gives 36.6.
  EXPECT_TRUE(VectorNear(joint->GetSlackCenterPoint(*endJoint, 0.06f, false), {30, 23.4f, 40}, 1e-4f));
  EXPECT_TRUE(VectorNear(otherJoint->GetSlackCenterPoint(*startJoint, 0.06f, true), {30, 36.6f, 40}, 1e-4f));

  const std::vector<Connection> wires = group->CreateConnections();
  ASSERT_EQ(wires.size(), 1u);
  // 4 x (30, -6.6, 40) / 50.4337 and 4 x (-30, 6.6, -40) / 50.4337 from the joints
  EXPECT_TRUE(VectorNear(startLink->Position(), {2.37937f, 29.47653f, 3.17249f}, 1e-3f));
  EXPECT_TRUE(VectorNear(endLink->Position(), {57.62063f, 30.52347f, 76.82751f}, 1e-3f));
  // The wire ends must be read after the joints have turned; taken earlier, both would still be at
  // height 26.
  EXPECT_TRUE(VectorNear(wires[0].StartPoint, startLink->Position(), 1e-5f));
  EXPECT_TRUE(VectorNear(wires[0].EndPoint, endLink->Position(), 1e-5f));
  EXPECT_LT(Engine::Angle(bound->Rotation(), startJoint->Rotation()), 0.01f);
  // the rotation is absolute: wiring again gives the same placement
  group->CreateConnections();
  EXPECT_TRUE(VectorNear(startLink->Position(), {2.37937f, 29.47653f, 3.17249f}, 1e-3f));
}

TEST_F(PylonGroupTest, AJointFacesTheOtherLinkPointWhenThatHasNoJoint) {
  PylonGroup* group = Group();
  group->Slack = 0.0f;
  Pylon* a = MakePylon("A", &group->transform(), {0, 0, 0});
  Transform* startJoint = Child(a->transform(), "Izolator_3out", {0, 20, 0});
  Transform* startLink = Child(*startJoint, "Link_3out", {0, -2, 0});
  startJoint->gameObject().AddComponent<RotableJoint>();
  Pylon* b = MakePylon("B", &group->transform(), {0, 0, -50});
  // A bare link point at the joint's own height. The joint at (0, 20, 0) aims at (0, 20, -50), so
  // its link, 2 away from it, ends up at (0, 20, -2).
  Child(b->transform(), "Link_3", {0, 20, 0});
  ASSERT_EQ(group->CreateConnections().size(), 1u);
  // no slack: the string points straight along the line at the other link point
  EXPECT_TRUE(VectorNear(startLink->Position(), {0, 20, -2}, 1e-4f));
}

}  // namespace
