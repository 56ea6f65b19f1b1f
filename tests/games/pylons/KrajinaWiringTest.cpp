// The landscape's power lines as the scene wires them: every support of every row carries
// wires, every start point finds its end, and the wires hang between link points.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/pylons/ConnectionRenderer.h"
#include "games/pylons/Log.h"
#include "games/pylons/Pylon.h"
#include "games/pylons/PylonGroup.h"
#include "games/pylons/PylonNetwork.h"
#include "games/pylons/RotableJoint.h"
#include "platform/engine/Log.h"
#include "platform/math/VectorMath.h"
#include "platform/render/LineRenderer.h"
#include "support/EngineFixture.h"

using Engine::Vector3;
using Game::Pylons::ConnectionRenderer;
using Game::Pylons::Pylon;
using Game::Pylons::PylonGroup;
using Game::Pylons::PylonNetwork;

namespace {

class KrajinaWiringTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    Engine::PlatformConfig config;
    config.contentDir = PROUD_SOURCE_DIR "/content";
    config.dataDir = dir.File("data");
    world = std::make_unique<Engine::World>(config);
  }
};

// The link points of a support (lower levels of detail left out), by world position.
std::vector<Vector3> LinkPoints(Pylon& pylon) {
  std::vector<Engine::Transform*> all;
  PylonGroup::GetTransformsInChildren(pylon.transform(), all, &PylonGroup::TransformNameBlackList());
  std::vector<Vector3> links;
  for (const Engine::Transform* t : all)
    if (t->gameObject().Name().rfind("Link_", 0) == 0) links.push_back(t->Position());
  return links;
}

bool Touches(const std::vector<Vector3>& links, const Vector3& p) {
  return std::any_of(links.begin(), links.end(), [&](const Vector3& l) { return Engine::Distance(l, p) < 1e-3f; });
}

TEST_F(KrajinaWiringTest, EveryRowIsWiredEndToEnd) {
  Game::Pylons::Log::DEBUG() = true;
  Engine::LogCapture log;
  ASSERT_TRUE(world->LoadScene("Krajina"));
  Frames(1);
  for (const auto& line : log.Lines()) {
    EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    EXPECT_EQ(line.text.find("Error searching connection"), std::string::npos) << line.text;
  }
  auto* network = Engine::FindObjectOfType<PylonNetwork>();
  ASSERT_NE(network, nullptr);
  ASSERT_TRUE(network->connectionRenderers.has_value());
  ASSERT_EQ(network->pylonGroups.size(), 3u);

  // Phases (and the earth wire) per span, bridges of the tension pylon: 400 kV 6 spans of 7
  // wires and 6 chains of 2 bridges, 110 kV 6 phases from the portal and 4 spans of 7,
  // 22 kV 4 spans of 3.
  const std::map<std::string, std::size_t> expected{{"Vedeni 400 kV", 54}, {"Vedeni 110 kV", 34}, {"Vedeni 22 kV", 12}};
  std::size_t wires = 0;
  for (const auto& group : network->pylonGroups) wires += expected.at(group->gameObject().Name());
  ASSERT_EQ(network->connectionRenderers->size(), wires);

  for (const auto& group : network->pylonGroups) {
    const std::vector<Pylon*> pylons = group->FindPylons();
    EXPECT_GE(pylons.size(), 5u) << group->gameObject().Name();
    for (Pylon* pylon : pylons) {
      const std::vector<Vector3> links = LinkPoints(*pylon);
      int ends = 0;
      for (const auto& renderer : *network->connectionRenderers) {
        const auto& c = renderer->connection;
        ends += Touches(links, c.StartPoint) + Touches(links, c.EndPoint);
      }
      EXPECT_GE(ends, 3) << pylon->gameObject().Name();
    }
  }

  for (const auto& renderer : *network->connectionRenderers) {
    const auto* line = renderer->GetComponent<Engine::LineRenderer>();
    const auto& c = renderer->connection;
    ASSERT_EQ(line->PositionCount(), c.SegmentsPerLine + 1);
    EXPECT_NE(line->SharedMaterial(), nullptr);
    // a wire hangs: no point above its higher end, the middle below the straight line
    const float top = std::max(c.StartPoint.y, c.EndPoint.y);
    for (const Vector3& p : line->Positions()) EXPECT_LE(p.y, top + 1e-3f);
    const Vector3 middle = line->Positions()[line->Positions().size() / 2];
    EXPECT_LT(middle.y, (c.StartPoint.y + c.EndPoint.y) / 2) << renderer->gameObject().Name();
    EXPECT_EQ(renderer->transform().Parent(), &network->transform());
  }
}

// The tension pylon's outgoing strings are turned towards the span: each link point ends up
// on the line from its joint towards the slack centre below the middle of the span.
TEST_F(KrajinaWiringTest, TheTensionPylonsOutgoingStringsFollowTheWires) {
  ASSERT_TRUE(world->LoadScene("Krajina"));
  Engine::GameObject* tension = world->Find("Stozar 400 kV 5");
  ASSERT_NE(tension, nullptr);
  const auto joints = tension->GetComponentsInChildren<Game::Pylons::RotableJoint>();
  ASSERT_EQ(joints.size(), 6u);
  std::vector<Vector3> before;
  for (const auto* joint : joints) before.push_back(joint->transform().GetChild(0)->Position());
  Frames(1);
  const auto& renderers = *Engine::FindObjectOfType<PylonNetwork>()->connectionRenderers;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const Engine::Transform& link = *joints[i]->transform().GetChild(0);
    const auto wire = std::find_if(renderers.begin(), renderers.end(), [&](const auto& r) {
      return Engine::Distance(r->connection.StartPoint, link.Position()) < 1e-4f;
    });
    ASSERT_NE(wire, renderers.end()) << link.gameObject().Name();
    // the string turned a little, not away: its link point stays within a string's length
    EXPECT_LT(Engine::Distance(before[i], link.Position()), 2.0f) << link.gameObject().Name();
  }
}

}  // namespace
