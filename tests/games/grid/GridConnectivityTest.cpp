#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "support/EngineFixture.h"
#include "tests/games/grid/GridBoard.h"

using namespace GridTesting;
using Game::Zivur::Network;

namespace {

class GridConnectivityTest : public TestSupport::EngineTest {
 protected:
  GridBoard& Board(float unitToKm = 1.0f) {
    board.emplace(unitToKm);
    return *board;
  }
  std::optional<GridBoard> board;
};

TEST_F(GridConnectivityTest, WithoutASourceNothingIsSuppliedAndEveryLineIsValidated) {
  auto& b = Board();
  b.Build({{"J", Kind::Joint, Voltage::kV04, {0, 0}},
           {"T", Kind::Transformer, Voltage::kV04to22, {3, 0}},
           {"C", Kind::Consumer, Voltage::kV04, {6, 0}}},
          {{"J-T", Voltage::kV04, 10}, {"T-C", Voltage::kV04, 10}});
  b["J"]->SetConnectedToSource(true);  // left over from an earlier run
  b["C"]->SetLineDistanceKm(4);
  b.LineOf("J-T")->MaxLengthKm = 2;  // stale until validated again
  Network& network = b.Load();
  for (const char* name : {"J", "T", "C"}) {
    EXPECT_FALSE(b[name]->ConnectedToSource()) << name;
    EXPECT_EQ(b[name]->LineDistanceKm(), 0.0f) << name;
  }
  EXPECT_FALSE(b.LineOf("J-T")->ValidPath());
  EXPECT_TRUE(b.LineOf("T-C")->ValidPath());
  EXPECT_EQ(network.ConnectedAccessPoints, 0);
}

TEST_F(GridConnectivityTest, ALowVoltageChainIsLimitedBehindTheTransformer) {
  // 110 kV source, 110/22 kV and 22/0.4 kV transformers, then 1 km + 1 km of 0.4 kV line
  // with a limit of 2 km: the second line reaches 2 km, which is not below the limit.
  auto& b = Board(0.5f);
  b.Build({{"S", Kind::Source, Voltage::kV110, {0, 0}},
           {"T1", Kind::Transformer, Voltage::kV22to110, {20, 0}},
           {"T2", Kind::Transformer, Voltage::kV04to22, {40, 0}},
           {"J", Kind::Joint, Voltage::kV04, {42, 0}},
           {"C", Kind::Consumer, Voltage::kV04, {44, 0}}},
          {{"S-T1", Voltage::kV110, 60}, {"T1-T2", Voltage::kV22, 15}, {"T2-J", Voltage::kV04, 2},
           {"C-J", Voltage::kV04, 2}});  // drawn from the consumer: supply runs either way
  Network& network = b.Load();
  EXPECT_TRUE(b["T2"]->ConnectedToSource());
  EXPECT_EQ(b["T1"]->LineDistanceKm(), 0.0f);  // distances stay 0 along 22 and 110 kV
  EXPECT_EQ(b["T2"]->LineDistanceKm(), 0.0f);
  EXPECT_TRUE(b["J"]->ConnectedToSource());
  EXPECT_EQ(b["J"]->LineDistanceKm(), 1.0f);
  EXPECT_TRUE(b.LineOf("T2-J")->ValidPath());
  EXPECT_FALSE(b.LineOf("C-J")->ValidPath());
  EXPECT_FALSE(b["C"]->ConnectedToSource());
  EXPECT_EQ(b["C"]->LineDistanceKm(), 2.0f);  // written although the line does not pass supply
  EXPECT_EQ(network.ConnectedAccessPoints, 0);

  b.LineOf("C-J")->MaxLengthKm = 2.5f;
  network.ComputeConnections();
  EXPECT_TRUE(b["C"]->ConnectedToSource());
  EXPECT_EQ(network.ConnectedAccessPoints, 1);
}

TEST_F(GridConnectivityTest, AnObstacleStopsSupplyButTheFarNodeStillGetsADistance) {
  auto& b = Board();
  b.Build({{"S", Kind::Source, Voltage::kV22, {0, 0}},
           {"T", Kind::Transformer, Voltage::kV04to22, {5, 0}},
           {"C", Kind::Consumer, Voltage::kV04, {5, 3}}},
          {{"S-T", Voltage::kV22}, {"T-C", Voltage::kV04, 10}});
  auto* rock = Engine::GameObject::Create("Rock");
  rock->SetTag("LineObstacle");
  rock->transform().SetPosition({5, 1.5f, 0});
  rock->AddComponent<Engine::BoxCollider>();
  Frames(1);
  Network& network = b.Load();
  EXPECT_TRUE(b.LineOf("T-C")->InCollisionWithLineObstacle());
  EXPECT_FALSE(b["C"]->ConnectedToSource());
  EXPECT_EQ(b["C"]->LineDistanceKm(), 3.0f);
  EXPECT_EQ(network.ConnectedAccessPoints, 0);
}

// Two supplied 22/0.4 kV transformers feed one joint: the one taken out of the work list
// last writes the joint's distance, and the stable sort makes the node order decide.
TEST_F(GridConnectivityTest, TheLastNeighbourTakenOutWritesTheDistance) {
  const struct {
    bool nearFirst;
    float jointKm;
    bool consumerSupplied;
  } cases[] = {{true, 1.5f, false}, {false, 0.5f, true}};
  for (const auto& c : cases) {
    MakeWorld();
    auto& b = Board();
    const NodeSpec nearT{"Tn", Kind::Transformer, Voltage::kV04to22, {0, 0.5f}};
    const NodeSpec farT{"Tf", Kind::Transformer, Voltage::kV04to22, {0, -1.5f}};
    b.Build({{"S", Kind::Source, Voltage::kV22, {-5, 0}}, c.nearFirst ? nearT : farT, c.nearFirst ? farT : nearT,
             {"J", Kind::Joint, Voltage::kV04, {0, 0}},
             {"C", Kind::Consumer, Voltage::kV04, {0.6f, 0}}},
            {{"S-Tn", Voltage::kV22}, {"S-Tf", Voltage::kV22}, {"Tn-J", Voltage::kV04, 2}, {"Tf-J", Voltage::kV04, 2},
             {"J-C", Voltage::kV04, 2}});
    b.Load();
    EXPECT_FLOAT_EQ(b["J"]->LineDistanceKm(), c.jointKm) << c.nearFirst;
    EXPECT_EQ(b["C"]->ConnectedToSource(), c.consumerSupplied) << c.nearFirst;
  }
}

// Three supplied transformers tie (supplied, 0 km) after the source: the stable sort keeps them
// in node order, so the last of them writes the joint's distance. Every order of the three is
// tried, which a tie break other than the node order (reversed, by position, rotated) fails.
TEST_F(GridConnectivityTest, AThreeWayTieKeepsTheNodeOrder) {
  const std::vector<NodeSpec> transformers = {{"Ta", Kind::Transformer, Voltage::kV04to22, {0, 0.5f}},
                                              {"Tb", Kind::Transformer, Voltage::kV04to22, {0, -1.0f}},
                                              {"Tc", Kind::Transformer, Voltage::kV04to22, {1.5f, 0}}};
  const std::map<std::string, float> kmToJoint = {{"Ta", 0.5f}, {"Tb", 1.0f}, {"Tc", 1.5f}};
  std::vector<int> order = {0, 1, 2};
  int tried = 0;
  do {
    MakeWorld();
    auto& b = Board();
    std::vector<NodeSpec> nodes = {{"S", Kind::Source, Voltage::kV22, {-5, 3}}};
    for (int i : order) nodes.push_back(transformers[static_cast<std::size_t>(i)]);
    nodes.push_back({"J", Kind::Joint, Voltage::kV04, {0, 0}});
    nodes.push_back({"C", Kind::Consumer, Voltage::kV04, {-0.6f, 0}});
    b.Build(nodes, {{"S-Ta", Voltage::kV22}, {"S-Tb", Voltage::kV22}, {"S-Tc", Voltage::kV22},
                    {"Ta-J", Voltage::kV04, 2}, {"Tb-J", Voltage::kV04, 2}, {"Tc-J", Voltage::kV04, 2},
                    {"J-C", Voltage::kV04, 2}});
    b.Load();
    const std::string last = transformers[static_cast<std::size_t>(order.back())].name;
    const float jointKm = kmToJoint.at(last);
    const std::string what = "order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
    EXPECT_FLOAT_EQ(b["J"]->LineDistanceKm(), jointKm) << what;
    EXPECT_FLOAT_EQ(b["C"]->LineDistanceKm(), jointKm + 0.6f) << what;
    // The 2 km limit: only 1.5 + 0.6 km is too long for the consumer.
    EXPECT_EQ(b["C"]->ConnectedToSource(), last != "Tc") << what;
    ++tried;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(tried, 6);
}

// A consumer "R" that needs independent supply, splitters "P1" and "P2" fed by the source.
struct IndependentCase {
  const char* what;
  std::vector<NodeSpec> extraNodes;
  std::vector<LineSpec> lines;
  std::set<std::string> redundantSupplied;
};

TEST_F(GridConnectivityTest, IndependentPathsShareNoNodeButTheStart) {
  const auto joint = [](const char* name, float x, float y) { return NodeSpec{name, Kind::Joint, Voltage::kV22, {x, y}}; };
  const IndependentCase cases[] = {
      {"one line to a joint with two lines to two splitters", {joint("J", 5, 0)},
       {{"R-J", Voltage::kV22}, {"J-P1", Voltage::kV22}, {"J-P2", Voltage::kV22}}, {}},
      {"two lines straight to two splitters", {}, {{"R-P1", Voltage::kV22}, {"R-P2", Voltage::kV22}}, {"R"}},
      {"one splitter directly, another through a separate joint", {joint("J", 5, 0)},
       {{"R-P1", Voltage::kV22}, {"R-J", Voltage::kV22}, {"J-P2", Voltage::kV22}}, {"R"}},
      {"one splitter through two separate joints", {joint("J", 5, 0), joint("K", 5, 5)},
       {{"R-J", Voltage::kV22}, {"R-K", Voltage::kV22}, {"J-P1", Voltage::kV22}, {"K-P1", Voltage::kV22}}, {"R"}},
      {"a splitter behind an unsupplied joint does not count", {joint("U", 5, 0)},
       {{"R-P1", Voltage::kV22}, {"R-U", Voltage::kV22, 1}, {"U-P2", Voltage::kV22, 1}}, {}},
      {"supplied here although the supply search left it out", {},
       {{"R-P1", Voltage::kV22, 1}, {"R-P2", Voltage::kV22, 1}}, {"R"}},
      // R becomes supplied here, but R2 counts with R unsupplied, as the supply search left it.
      {"counts use the flags of the supply search, not each other's results",
       {{"R2", Kind::Redundant, Voltage::kV22, {0, 10}}},
       {{"R-P1", Voltage::kV22, 1}, {"R-P2", Voltage::kV22, 1}, {"R2-R", Voltage::kV22, 1}, {"R2-P2", Voltage::kV22}},
       {"R"}},
  };
  for (const auto& c : cases) {
    MakeWorld();
    auto& b = Board();
    std::vector<NodeSpec> nodes = {{"S", Kind::Source, Voltage::kV22, {20, 0}},
                                   {"P1", Kind::Splitter, Voltage::kV22, {10, -5}},
                                   {"P2", Kind::Splitter, Voltage::kV22, {10, 5}},
                                   {"R", Kind::Redundant, Voltage::kV22, {0, 0}}};
    nodes.insert(nodes.end(), c.extraNodes.begin(), c.extraNodes.end());
    std::vector<LineSpec> lines = {{"S-P1", Voltage::kV22}, {"S-P2", Voltage::kV22}};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    b.Build(nodes, lines);
    b.Load();
    for (const auto& spec : nodes) {
      if (spec.kind != Kind::Redundant) continue;
      EXPECT_EQ(b[spec.name]->ConnectedToSource(), c.redundantSupplied.count(spec.name) == 1) << c.what << ": " << spec.name;
    }
  }
}

}  // namespace
