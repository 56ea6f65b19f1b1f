/*
 * Checks the rules of the grid game's board: which nodes a line may end at, when a line is valid,
 * which consumers are supplied and what the network costs. Nodes and lines are described by name,
 * "S-C1" being a line from S to C1, and GridBoard builds them. The network tests then call Load,
 * change the Network it returns and read back its lists, its counts and the GUI texts. Tests of
 * single nodes and lines skip Load and set the state they need by hand.
 */
#include <gtest/gtest.h>

#include <optional>

#include "games/grid/Tutorial.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"
#include "tests/games/grid/GridBoard.h"

using namespace GridTesting;
using Engine::Vector3;
using Engine::Testing::VectorNear;
using Game::Zivur::GamePlan;
using Game::Zivur::GameController;
using Game::Zivur::Network;

namespace {

// Records what the game controller tells the tutorial.
class RecordingTutorial : public Game::Zivur::Tutorial {
 public:
  // Neither override calls the base class, so calls are only recorded: Init as a count, the steps
  // in the order they arrive, repeats included.
  int inits = 0;
  std::vector<int> steps;
  void Init() override { ++inits; }
  void TriggerStep(int step) override { steps.push_back(step); }
};

class GridModelTest : public TestSupport::EngineTest {
 protected:
  // Builds the test's board at the given number of km per unit. A second call would destroy the
  // first board before building the next and leave references to it dangling, so each test calls
  // this once and keeps the result.
  GridBoard& Board(float unitToKm = 1.0f) {
    board.emplace(unitToKm);
    return *board;
  }
  // A line object that is not attached to anything.
  static Line* LooseLine(Voltage voltage) {
    // The line has a voltage but no end nodes, which is enough to ask a node whether it would
    // accept it.
    auto* line = Engine::GameObject::Create("Loose")->AddComponent<Line>();
    line->Voltage = voltage;
    return line;
  }

  // Empty until Board() runs, because each test picks its own scale.
  std::optional<GridBoard> board;
};

// A value outside the enum, here 7, is shown as its plain number and does not count as a
// transformer.
TEST_F(GridModelTest, VoltageTextsAndTransformerKinds) {
  const struct {
    Voltage voltage;
    const char* text;
    bool transformer;
  } cases[] = {{Voltage::kV04, "0,4 kV", false},      {Voltage::kV22, "22 kV", false},
               {Voltage::kV110, "110 kV", false},     {Voltage::kV04to22, "0,4/22 kV", true},
               {Voltage::kV22to110, "22/110 kV", true}, {static_cast<Voltage>(7), "7", false}};
  auto& b = Board();
  for (const auto& c : cases) {
    Node* node = b.AddNode({"N", Kind::Joint, c.voltage, {0, 0}});
    EXPECT_EQ(Game::Zivur::DisplayText(c.voltage), c.text);
    EXPECT_EQ(node->IsTransformator(), c.transformer) << c.text;
  }
}

// A node accepts a line of its own voltage, and a transformer accepts either of its two sides. A
// 22 kV line therefore fits three of the five: 22, 0,4/22 and 22/110.
TEST_F(GridModelTest, TargetVoltageTable) {
  const Voltage nodeVoltages[] = {Voltage::kV04, Voltage::kV22, Voltage::kV110, Voltage::kV04to22, Voltage::kV22to110};
  // Accepted node voltages per line voltage, in the order above.
  const struct {
    Voltage line;
    bool accepts[5];
  } table[] = {{Voltage::kV04, {true, false, false, true, false}},
               {Voltage::kV22, {false, true, false, true, true}},
               {Voltage::kV110, {false, false, true, false, true}}};
  auto& b = Board();
  for (const auto& row : table) {
    const Line* line = LooseLine(row.line);
    for (int i = 0; i < 5; ++i) {
      // Every pair gets a fresh node without lines, so only the voltage can decide. The nodes
      // share a name and are reached through the returned pointer, not by lookup.
      const Node* node = b.AddNode({"N", Kind::Joint, nodeVoltages[i], {0, 0}});
      EXPECT_EQ(node->IsValidTarget(*line), row.accepts[i])
          << Game::Zivur::DisplayText(row.line) << " line at " << Game::Zivur::DisplayText(nodeVoltages[i]);
    }
  }
}

// All voltages are 22 kV here, so a refusal can only come from the lines already attached. After
// the four AddLine calls C has one line, R and J have two each and S has three, yet only C refuses
// another.
TEST_F(GridModelTest, OnlyBranchableOrRedundantNodesTakeASecondLine) {
  auto& b = Board();
  b.Build({{"S", Kind::Source, Voltage::kV22, {0, 0}},
           {"C", Kind::Consumer, Voltage::kV22, {5, 0}},
           {"R", Kind::Redundant, Voltage::kV22, {0, 5}},
           {"J", Kind::Joint, Voltage::kV22, {5, 5}}},
          {});
  const Line* probe = LooseLine(Voltage::kV22);
  EXPECT_TRUE(b["C"]->IsValidTarget(*probe));  // no line yet
  b.AddLine({"S-C", Voltage::kV22});
  b.AddLine({"S-R", Voltage::kV22});
  b.AddLine({"S-J", Voltage::kV22});
  b.AddLine({"J-R", Voltage::kV22});
  EXPECT_FALSE(b["C"]->IsValidTarget(*probe));
  EXPECT_TRUE(b["R"]->IsValidTarget(*probe));
  EXPECT_TRUE(b["J"]->IsValidTarget(*probe));
  EXPECT_TRUE(b["S"]->IsValidTarget(*probe));
  // The order of the two nodes does not matter, but the line must be direct: C and J both hang on
  // S and still count as unconnected.
  EXPECT_TRUE(Network::ConnectionExists(b["S"], b["C"]));
  EXPECT_TRUE(Network::ConnectionExists(b["C"], b["S"]));
  EXPECT_TRUE(Network::ConnectionExists(b["R"], b["J"]));
  EXPECT_FALSE(Network::ConnectionExists(b["C"], b["J"]));
}

// A single voltage is taken as requested. For a transformer the working voltage stays if it is one
// of the two sides, otherwise it becomes 22 kV: 110 then 0,4/22 gives 22, while 110 then 22/110
// stays at 110.
TEST_F(GridModelTest, WorkingVoltageForANode) {
  const struct {
    Voltage working, requested, result;
  } cases[] = {{Voltage::kV04, Voltage::kV22, Voltage::kV22},      {Voltage::kV22, Voltage::kV110, Voltage::kV110},
               {Voltage::kV110, Voltage::kV04, Voltage::kV04},     {Voltage::kV110, Voltage::kV04to22, Voltage::kV22},
               {Voltage::kV04, Voltage::kV04to22, Voltage::kV04},  {Voltage::kV22, Voltage::kV04to22, Voltage::kV22},
               {Voltage::kV04, Voltage::kV22to110, Voltage::kV22}, {Voltage::kV22, Voltage::kV22to110, Voltage::kV22},
               {Voltage::kV110, Voltage::kV22to110, Voltage::kV110}};
  auto* gui = Board().gui;
  for (const auto& c : cases) {
    // The first switch sets the starting point. It is a single voltage in every case, so whatever
    // the previous case left behind is replaced.
    gui->SwitchVoltage(c.working);
    gui->SwitchVoltage(c.requested);
    EXPECT_EQ(gui->Voltage(), c.result) << static_cast<int>(c.working) << " then " << static_cast<int>(c.requested);
  }
}

TEST_F(GridModelTest, LengthLimitIsStrictOverTheSuppliedEnds) {
  // Lengths in km on a board of 0.5 km per unit; the limit is 2 km.
  const struct {
    bool startSupplied;
    float startKm;
    bool endSupplied;
    float endKm;
    float lengthKm;
    bool valid;
  } cases[] = {
      {false, 0, false, 0, 1.5f, true},    {false, 0, false, 0, 2.0f, false},  // exactly the limit
      {false, 9, false, 9, 1.5f, true},                                        // distances of unsupplied ends ignored
      {true, 0.25f, false, 0, 1.5f, true}, {true, 0.5f, false, 0, 1.5f, false},
      {false, 0, true, 0.25f, 1.5f, true}, {false, 0, true, 0.5f, 1.5f, false},
      {true, 1.0f, true, 0.25f, 1.5f, true},  // the smaller distance counts
      {true, 0.5f, true, 0.75f, 1.5f, false},
  };
  auto& b = Board(0.5f);
  int index = 0;
  for (const auto& c : cases) {
    // The index keeps the names unique, as the nodes of earlier cases are still on the board when
    // b[a] and b[z] are looked up.
    const std::string a = "A" + std::to_string(index), z = "B" + std::to_string(index);
    ++index;
    b.AddNode({a, Kind::Joint, Voltage::kV04, {0, 0}});
    // Half a km per unit means two units per km: 1.5 km becomes a distance of 3 units.
    b.AddNode({z, Kind::Joint, Voltage::kV04, {0, c.lengthKm * 2}});
    Line* line = b.AddLine({a + "-" + z, Voltage::kV04, 2.0f});
    // No Load runs here to work out the supply, so both ends get their state by hand before the
    // line is validated.
    b[a]->SetConnectedToSource(c.startSupplied);
    b[a]->SetLineDistanceKm(c.startKm);
    b[z]->SetConnectedToSource(c.endSupplied);
    b[z]->SetLineDistanceKm(c.endKm);
    EXPECT_FLOAT_EQ(line->LengthKm(), c.lengthKm);
    // The index has already been advanced, so the message counts the cases from 1.
    EXPECT_EQ(line->ValidateLength(), c.valid) << "case " << index;
  }
}

// ValidatePath stores its verdict for ValidPath to return and switches the two pictures, so
// exactly one of them is active afterwards. The test has to supply both pictures itself.
TEST_F(GridModelTest, ValidationShowsTheMatchingPicture) {
  auto& b = Board();
  b.Build({{"A", Kind::Joint, Voltage::kV22, {0, 0}}, {"B", Kind::Joint, Voltage::kV22, {3, 4}}},
          {{"A-B", Voltage::kV22, 10}});
  Line* line = b.LineOf("A-B");
  line->lineGraphics = Engine::GameObject::Create("Valid", &line->transform());
  line->invalidLineGraphics = Engine::GameObject::Create("Invalid", &line->transform());
  EXPECT_TRUE(line->ValidatePath());
  EXPECT_TRUE(line->ValidPath());
  EXPECT_TRUE(line->lineGraphics->ActiveSelf());
  EXPECT_FALSE(line->invalidLineGraphics->ActiveSelf());
  // The nodes are 3 and 4 units apart on the axes, so the length is 5. A limit equal to the length
  // already fails.
  line->MaxLengthKm = 5;  // the line is 5 long
  EXPECT_FALSE(line->ValidatePath());
  EXPECT_FALSE(line->ValidPath());
  EXPECT_FALSE(line->lineGraphics->ActiveSelf());
  EXPECT_TRUE(line->invalidLineGraphics->ActiveSelf());
}

// A is the start of A-B but the end of C-A, so one move covers both cases: a moved start shifts
// the line's own position, a moved end changes only its direction and length.
TEST_F(GridModelTest, LinesFollowMovedNodesAndAnInvalidMoveIsUndone) {
  auto& b = Board();
  b.Build({{"A", Kind::Joint, Voltage::kV22, {0, 0}},
           {"B", Kind::Joint, Voltage::kV22, {3, 4}},
           {"C", Kind::Joint, Voltage::kV22, {0, -2}}},
          {{"A-B", Voltage::kV22, 100}, {"C-A", Voltage::kV22, 100}});
  Node* a = b["A"];
  Line* ab = b.LineOf("A-B");
  Line* ca = b.LineOf("C-A");
  EXPECT_TRUE(VectorNear(ab->transform().Position(), Vector3(0, 0, 0), 1e-6f));
  EXPECT_FLOAT_EQ(ab->Length(), 5.0f);
  // The direction is the offset (3, 4) divided by its length 5.
  EXPECT_TRUE(VectorNear(ab->transform().Forward(), Vector3(0.6f, 0.8f, 0), 1e-6f));
  EXPECT_EQ(ab->GetNeighbourOf(a), b["B"]);
  EXPECT_EQ(ca->GetNeighbourOf(a), b["C"]);
  EXPECT_EQ(ab->GetNeighbourOf(b["C"]), nullptr);

  a->transform().SetPosition({0, 1, 0});
  // Here the test itself tells each attached line about the move; position, length and direction
  // are read only after that.
  for (const auto& line : a->Connections()) line->UpdateNodePosition(*a);
  EXPECT_TRUE(VectorNear(ab->transform().Position(), Vector3(0, 1, 0), 1e-6f));  // the start carries its line
  // From (0, 1) to (3, 4) the offset is (3, 3), hence the root of 18, about 4.24.
  EXPECT_FLOAT_EQ(ab->Length(), std::sqrt(18.0f));
  EXPECT_TRUE(VectorNear(ca->transform().Position(), Vector3(0, -2, 0), 1e-6f));
  EXPECT_FLOAT_EQ(ca->Length(), 3.0f);
  EXPECT_TRUE(VectorNear(ca->transform().Forward(), Vector3(0, 1, 0), 1e-6f));

  // C-A is judged invalid under a limit of 1, then its limit is raised without a new check. If the
  // loop over A's lines reached it, it would turn valid, so a verdict that is still false proves
  // that the loop stopped at A-B, whose 4.24 exceeds 4.
  ab->MaxLengthKm = 4;
  ca->MaxLengthKm = 1;
  ca->ValidatePath();
  ca->MaxLengthKm = 100;
  EXPECT_FALSE(a->ValidatePathsOfConnections());  // stops at A-B, the first line
  EXPECT_FALSE(ab->ValidPath());
  EXPECT_FALSE(ca->ValidPath());  // not revalidated

  // The reset updates the attached lines as well: no UpdateNodePosition call follows, yet both
  // lengths are back at 5 and 2.
  a->ResetToOriginalPosition();
  EXPECT_TRUE(VectorNear(a->transform().Position(), Vector3(0, 0, 0), 1e-6f));
  EXPECT_TRUE(VectorNear(ab->transform().Position(), Vector3(0, 0, 0), 1e-6f));
  EXPECT_FLOAT_EQ(ab->Length(), 5.0f);
  EXPECT_FLOAT_EQ(ca->Length(), 2.0f);
  ab->MaxLengthKm = 100;
  EXPECT_TRUE(a->ValidatePathsOfConnections());
  EXPECT_TRUE(ca->ValidPath());
}

// Only obstacles with the LineObstacle tag count. The test never calls ValidatePath, so ValidPath
// has to follow by itself when an obstacle enters or leaves.
TEST_F(GridModelTest, TaggedObstaclesInvalidateALineWhileTheyOverlapIt) {
  auto& b = Board();
  b.Build({{"A", Kind::Joint, Voltage::kV22, {0, 0}}, {"B", Kind::Joint, Voltage::kV22, {10, 0}}},
          {{"A-B", Voltage::kV22, 100}});
  Line* line = b.LineOf("A-B");
  auto* tree = Engine::GameObject::Create("Tree");  // untagged, on the line
  tree->transform().SetPosition({3, 0, 0});
  tree->AddComponent<Engine::BoxCollider>();
  auto* rock = Engine::GameObject::Create("Rock");
  rock->SetTag("LineObstacle");
  rock->transform().SetPosition({5, 5, 0});
  rock->AddComponent<Engine::BoxCollider>();
  auto moveRock = [&](float y) {
    // The checks read what the line has noticed, so a frame must run after each move.
    rock->transform().SetPosition({5, y, 0});
    Frames(1);
  };

  Frames(1);
  EXPECT_FALSE(line->InCollisionWithLineObstacle());
  EXPECT_TRUE(line->ValidPath());
  moveRock(0);
  EXPECT_TRUE(line->InCollisionWithLineObstacle());
  EXPECT_EQ(line->LineObstacles().size(), 1u);
  EXPECT_FALSE(line->ValidPath());
  moveRock(0.2f);  // still overlapping: no second entry
  EXPECT_EQ(line->LineObstacles().size(), 1u);
  moveRock(5);
  EXPECT_FALSE(line->InCollisionWithLineObstacle());
  EXPECT_TRUE(line->ValidPath());

  // A deactivated board overlaps nothing, and enters afresh when shown again.
  moveRock(0);
  // No frame runs between hiding the board and the check, so the obstacle list must be emptied at
  // once. Otherwise the rock could stay listed from before.
  b.plan->gameObject().SetActive(false);
  EXPECT_TRUE(line->LineObstacles().empty());
  b.plan->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(line->LineObstacles().size(), 1u);
  moveRock(5);
  EXPECT_TRUE(line->LineObstacles().empty());
  EXPECT_TRUE(line->ValidPath());
}

// The hidden node is an access point on an inactive board; if Load counted it, the total would be
// 3 instead of 2.
TEST_F(GridModelTest, LoadingTakesTheActiveBoardAndComputesTheSupply) {
  auto* other = Engine::GameObject::Create("OtherBoard");
  Engine::GameObject::Create("Hidden", &other->transform())->AddComponent<Node>()->AccessPoint = true;
  other->SetActive(false);
  auto& b = Board();
  b.Build({{"S", Kind::Source, Voltage::kV22, {0, 0}},
           {"C1", Kind::Consumer, Voltage::kV22, {5, 0}},
           {"C2", Kind::Consumer, Voltage::kV22, {0, 5}},
           {"Gone", Kind::Consumer, Voltage::kV22, {5, 5}}},
          {{"S-C1", Voltage::kV22}});
  Engine::Destroy(&b["Gone"]->gameObject());  // on its way out: not part of the board
  Network& network = b.Load();
  // S, C1 and C2 remain, in the order they were built.
  ASSERT_EQ(network.Nodes.size(), 3u);
  EXPECT_EQ(network.Nodes[0].Get(), b["S"]);
  EXPECT_EQ(network.Nodes[2].Get(), b["C2"]);
  ASSERT_EQ(network.Lines.size(), 1u);
  EXPECT_EQ(network.TotalAccessPoints, 2);
  EXPECT_EQ(network.ConnectedAccessPoints, 1);
  EXPECT_TRUE(b["C1"]->ConnectedToSource());
  EXPECT_EQ(b.gui->ConnectedAccessPointsText(), "1/2");
  EXPECT_EQ(b.gui->TotalPriceText(), "0");
}

// AddLine, AddNode and their removals may be repeated for the same object without changing the
// lists again, and each change brings the supply, the price and the finish button up to date.
TEST_F(GridModelTest, ChangesKeepTheListsUniqueAndRefreshTheScreen) {
  auto& b = Board();
  b.Build({{"S", Kind::Source, Voltage::kV22, {0, 0}},
           {"C1", Kind::Consumer, Voltage::kV22, {5, 0}},
           {"C2", Kind::Consumer, Voltage::kV22, {0, 5}}},
          {{"S-C1", Voltage::kV22}});
  // The button must be in place before Load, which hides it while only one of two consumers is
  // supplied.
  b.gui->FinishGameBtn = Engine::GameObject::Create("Finish");
  Network& network = b.Load();
  EXPECT_FALSE(b.gui->FinishGameBtn->ActiveSelf());
  // Five km at 10 per km make the price of 50; S-C1 adds nothing to it.
  Line* second = b.AddLine({"S-C2", Voltage::kV22, 1000, 10});
  network.AddLine(second);
  network.AddLine(second);
  EXPECT_EQ(network.Lines.size(), 2u);
  EXPECT_EQ(network.ConnectedAccessPoints, 2);
  EXPECT_EQ(b.gui->ConnectedAccessPointsText(), "2/2");
  EXPECT_EQ(b.gui->TotalPriceText(), "50");
  EXPECT_TRUE(b.gui->FinishGameBtn->ActiveSelf());
  network.AddNode(b["C2"]);
  EXPECT_EQ(network.Nodes.size(), 3u);

  // This takes the line off the network's list only. It stays attached to S and C2, so the price
  // drops while both consumers remain supplied.
  network.RemoveLine(second);
  network.RemoveLine(second);  // no longer there
  EXPECT_EQ(network.Lines.size(), 1u);
  EXPECT_EQ(b.gui->TotalPriceText(), "0");
  EXPECT_EQ(b.gui->ConnectedAccessPointsText(), "2/2");  // the supply follows the lines attached to the nodes
  // Removing the line itself also detaches it from its nodes, so C1 loses its supply. C2 keeps its
  // own through the line that is no longer listed.
  b.LineOf("S-C1")->Remove();
  EXPECT_TRUE(network.Lines.empty());
  EXPECT_EQ(b.gui->ConnectedAccessPointsText(), "1/2");
  EXPECT_FALSE(b.gui->FinishGameBtn->ActiveSelf());
  network.RemoveNode(b["C1"]);
  network.RemoveNode(b["C1"]);
  EXPECT_EQ(network.Nodes.size(), 2u);
}

// Each line is 2 units long, so 1 km at a price of 1. Floats above 2^24 are 2 apart: 16777216 + 1
// falls back to 16777216, while 2 + 16777216 gives 16777218. Changing the order of the sum would
// change the result.
TEST_F(GridModelTest, PriceSumsLinesInOrderThenNodesInOneFloat) {
  auto& b = Board(0.5f);
  b.Build({{"S", Kind::Source, Voltage::kV22, {0, 0}},
           {"J", Kind::Joint, Voltage::kV22, {2, 0}, 16777216},
           {"C", Kind::Consumer, Voltage::kV22, {2, 2}}},
          {{"S-J", Voltage::kV22, 1000, 1}, {"J-C", Voltage::kV22, 1000, 1}});
  Network& network = b.Load();
  // 1 + 1 + 2^24 is exact; adding the node first would lose both ones to rounding.
  EXPECT_EQ(network.TotalPrice(), 16777218.0f);
  // Rounding to 7 digits turns 16777218 into 16777220, and no-break spaces separate the thousands.
  EXPECT_EQ(b.gui->TotalPriceText(), "16\u00A0777\u00A0220");  // a float shows 7 significant digits
  LooseLine(Voltage::kV22)->PricePerKm = 1000;  // not part of the network
  EXPECT_EQ(network.TotalPrice(), 16777218.0f);
  EXPECT_FLOAT_EQ(b.LineOf("S-J")->Price(), 1.0f);
}

// All three lines end at J, so the nodes at their other ends must forget them too, and both
// consumers lose their supply.
TEST_F(GridModelTest, RemovingANodeRemovesItsLinesFirst) {
  auto& b = Board();
  b.Build({{"S", Kind::Source, Voltage::kV22, {0, 0}},
           {"J", Kind::Joint, Voltage::kV22, {5, 0}},
           {"C1", Kind::Consumer, Voltage::kV22, {10, 0}},
           {"C2", Kind::Consumer, Voltage::kV22, {5, 5}}},
          {{"S-J", Voltage::kV22}, {"J-C1", Voltage::kV22}, {"J-C2", Voltage::kV22}});
  Network& network = b.Load();
  EXPECT_EQ(network.ConnectedAccessPoints, 2);
  b["J"]->Remove();
  EXPECT_TRUE(network.Lines.empty());
  EXPECT_EQ(network.Nodes.size(), 3u);
  EXPECT_TRUE(b["S"]->Connections().empty());
  EXPECT_TRUE(b["C1"]->Connections().empty());
  EXPECT_EQ(network.ConnectedAccessPoints, 0);
  // The lists are already correct before this frame; that the objects have left the world is
  // checked only after it.
  Frames(1);
  EXPECT_EQ(world->Find("J"), nullptr);
  EXPECT_TRUE(Engine::FindObjectsOfType<Line>().empty());
}

// The supply passes through the joint and the transformer, 110 kV on one side and 22 kV on the
// other. CleanUp drops both along with every line and keeps the remaining nodes in their order.
TEST_F(GridModelTest, CleanUpLeavesTheSourcesAndConsumers) {
  auto& b = Board();
  b.Build({{"S", Kind::Source, Voltage::kV110, {0, 0}},
           {"J", Kind::Joint, Voltage::kV110, {5, 0}},
           {"T", Kind::Transformer, Voltage::kV22to110, {10, 0}},
           {"C", Kind::Consumer, Voltage::kV22, {15, 0}}},
          {{"S-J", Voltage::kV110}, {"J-T", Voltage::kV110}, {"T-C", Voltage::kV22}});
  Network& network = b.Load();
  EXPECT_EQ(network.ConnectedAccessPoints, 1);
  network.CleanUp();
  EXPECT_TRUE(network.Lines.empty());
  ASSERT_EQ(network.Nodes.size(), 2u);
  EXPECT_EQ(network.Nodes[0].Get(), b["S"]);
  EXPECT_EQ(network.Nodes[1].Get(), b["C"]);
  EXPECT_TRUE(b["S"]->Connections().empty());
  EXPECT_TRUE(b["C"]->Connections().empty());
  Frames(1);
  EXPECT_EQ(Engine::FindObjectsOfType<Node>().size(), 2u);
  EXPECT_TRUE(Engine::FindObjectsOfType<Line>().empty());
}

// The nodes are on the network's list since Load, so AddNode adds nothing here, but it still
// reports to the tutorial.
TEST_F(GridModelTest, AddingANodeReportsSuppliedConsumersThenACompleteNetwork) {
  auto& b = Board();
  b.plan->tutorial = true;
  b.Build({{"S", Kind::Source, Voltage::kV22, {0, 0}},
           {"T", Kind::Transformer, Voltage::kV04to22, {5, 0}},
           {"C22", Kind::Consumer, Voltage::kV22, {0, 5}},
           {"C04", Kind::Consumer, Voltage::kV04, {10, 0}},
           {"J", Kind::Joint, Voltage::kV04, {5, 5}}},
          {{"S-T", Voltage::kV22}});
  Network& network = b.Load();
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<RecordingTutorial>();
  GameController::Instance().tutorial = tutorial;

  network.AddNode(b["J"]);  // not a consumer, and not every consumer supplied
  EXPECT_TRUE(tutorial->steps.empty());
  // The line has to join first, so that the consumer is already supplied when AddNode looks at it.
  // C22 alone gives step 3; C04 gives 7 and, as both consumers are now supplied, 8 as well.
  network.AddLine(b.AddLine({"S-C22", Voltage::kV22}));
  network.AddNode(b["C22"]);
  EXPECT_EQ(tutorial->steps, (std::vector<int>{3}));
  network.AddLine(b.AddLine({"T-C04", Voltage::kV04}));
  network.AddNode(b["C04"]);
  EXPECT_EQ(tutorial->steps, (std::vector<int>{3, 7, 8}));
  EXPECT_EQ(tutorial->inits, 3);

  b.plan->tutorial = false;  // a level without the tutorial reports nothing
  network.AddNode(b["C04"]);
  EXPECT_EQ(tutorial->steps.size(), 3u);
  b.plan->tutorial = true;
  // The plan's flag is on again and the controller's field is not cleared, so AddNode must notice
  // by itself that the object is gone. The local pointer must not be used from here on.
  Engine::DestroyImmediate(&tutorial->gameObject());
  network.AddNode(b["C04"]);  // no overlay: nothing to tell
}

}  // namespace
