// The grid game inside the real application on a 1280x800 desktop, played through frames of
// pointer and key input on the authored boards: the menu, level 1 with its tutorial steps
// 0-8 in order, the finish and the name dialog, the board's editing rules on level 3, the
// node and line panels, and where the back key goes from each screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppContent.h"
#include "games/grid/GUI.h"
#include "games/grid/GameController.h"
#include "games/grid/GameZivurCamera.h"
#include "games/grid/GamePanels.h"
#include "games/grid/GamePlan.h"
#include "games/grid/HowToPlay.h"
#include "games/grid/Line.h"
#include "games/grid/Network.h"
#include "games/grid/Node.h"
#include "games/grid/TemplateFactory.h"
#include "support/TempFolder.h"
#include "games/grid/TopScore.h"
#include "games/grid/Tutorial.h"
#include "games/grid/ZivurMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "stagetools/utils/NumberFormat.h"
#include "platform/math/VectorMath.h"

namespace {

using Game::Zivur::GameController;
using Game::Zivur::GamePlan;
using Game::Zivur::Node;
using Engine::Vector2;
using Engine::Vector3;

class GridGameFlowTest : public AppTests::AppContentTest {
 protected:
  void SetUp() override {
    AppContentTest::SetUp();
    Start(AppTests::DesktopPc);
    App()->LoadScene("GameZivur", true, "");
    ASSERT_TRUE(FramesUntil([] {
      const auto& menu = Controller().zivurMenu;
      return menu && menu->gameObject().ActiveInHierarchy();
    }));
    Seconds(2);  // the game screen's switch animation
  }
  static GameController& Controller() { return GameController::Instance(); }
  static GamePlan* Plan() { return GamePlan::Active(); }
  static Node* NodeNamed(const std::string& name) {
    for (const auto& node : Plan()->Network()->Nodes)
      if (node && node->gameObject().Name() == name) return node.Get();
    return nullptr;
  }
  // The screen pixel of a board point, or of a node's option.
  static Vector2 At(const Vector3& board) { return Vector2(Engine::Camera::Main()->WorldToScreenPoint(board)); }
  static Vector2 OptionOf(const Node* node, const std::string& option) {
    return At(node->transform().Find("Menu/" + option)->Position());
  }
  void Click(Vector2 p) {
    Input().PointerMove(p);
    Frames(1);
    Input().PointerDown(0, p);
    Frames(1);
    Input().PointerUp(0, p);
    Frames(2);
  }
  void Drag(Vector2 from, Vector2 to) {
    Input().PointerMove(from);
    Frames(1);
    Input().PointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
      Input().PointerMove(from + (to - from) * (static_cast<float>(i) / 6));
      Frames(1);
    }
    Frames(1);
    Input().PointerUp(0, to);
    Frames(2);
  }
  void OpenLevel(int level) {
    Click({640, 800 - 190 - 30 - 74 * static_cast<float>(level - 1)});
    ASSERT_NE(Plan(), nullptr);
    ASSERT_EQ(Plan()->gamePlanId, "level" + std::to_string(level));
  }
  void PressEscape() {
    Input().KeyPress(Engine::KeyCode::Escape);
    Frames(2);
  }
  // The tutorial panel shown now, -1 for none.
  static int ShownStep() {
    const auto* tutorial = Controller().tutorial.Get();
    if (!tutorial || !tutorial->gameObject().ActiveInHierarchy()) return -1;
    for (std::size_t i = 0; i < tutorial->TutorialSteps.size(); ++i)
      if (tutorial->TutorialSteps[i]->ActiveSelf()) return static_cast<int>(i);
    return -1;
  }
  Engine::InputDevice& Input() { return world->input(); }
};

TEST_F(GridGameFlowTest, LevelOneWalksTheTutorialInOrderAndEndsInTheNameDialog) {
  OpenLevel(1);
  std::vector<int> shown{ShownStep()};
  auto note = [&] {
    if (ShownStep() != shown.back()) shown.push_back(ShownStep());
  };
  Game::Zivur::GUI* gui = Controller().Gui();
  EXPECT_EQ(gui->ConnectedAccessPointsText(), "0/2");
  EXPECT_TRUE(NodeNamed("Zdroj")->IsContextMenuOpened());

  Node* source = NodeNamed("Zdroj");
  Drag(OptionOf(source, "DrawLine2"), At({-180, 120, 0}));  // 110 kV to free board: a joint
  note();
  ASSERT_EQ(Plan()->Network()->Lines.size(), 1u);
  Node* joint = Plan()->Network()->Lines[0]->EndPoint();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->Voltage, Game::Zivur::Voltage::kV110);
  EXPECT_TRUE(joint->IsContextMenuOpened());
  EXPECT_EQ(gui->TotalPriceText(), "1\u00A0270");  // 1.4 km of 110 kV line and the 150 credits joint

  Click(OptionOf(joint, "Switch"));  // a 110/22 kV transformer with the working voltage
  note();
  Node* upper = Plan()->Network()->Lines[0]->EndPoint();
  ASSERT_NE(upper, joint);
  EXPECT_EQ(upper->Voltage, Game::Zivur::Voltage::kV22to110);
  EXPECT_EQ(gui->TotalPriceText(), "3\u00A0120");

  Drag(OptionOf(upper, "DrawLine1"), At(NodeNamed("Pila")->transform().Position()));
  note();
  EXPECT_EQ(gui->ConnectedAccessPointsText(), "1/2");
  EXPECT_TRUE(upper->IsContextMenuOpened());  // a line ending at a consumer opens its start's menu

  Click({1088, 547});  // the panel's own close button
  note();
  Click(At(Plan()->transform().Find("Info")->Position()));
  note();
  ASSERT_TRUE(gui->infoPanel->gameObject().ActiveSelf());
  EXPECT_EQ(gui->infoPanel->Label->GetText(), "Rozvodna 110 kV");
  EXPECT_EQ(gui->infoPanel->Voltage->GetText(), "110 kV");

  Drag(OptionOf(upper, "DrawLine1"), At({205, -105, 0}));
  Node* lower = Plan()->Network()->Lines.back()->EndPoint();
  Click(OptionOf(lower, "Switch"));
  note();
  lower = Plan()->Network()->Lines.back()->EndPoint();
  EXPECT_EQ(lower->Voltage, Game::Zivur::Voltage::kV04to22);
  EXPECT_FALSE(gui->FinishGameBtn->ActiveSelf());
  Drag(OptionOf(lower, "DrawLine0"), At(NodeNamed("Vesnice")->transform().Position()));
  note();
  EXPECT_EQ(gui->ConnectedAccessPointsText(), "2/2");
  EXPECT_TRUE(gui->FinishGameBtn->ActiveSelf());
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8}));  // 7 and 8 come in one change: 8 stays
  EXPECT_TRUE(Controller().tutorial->IsStepTriggered(7));

  // The finish button opens the best results with the name dialog for this result.
  const std::string price = gui->TotalPriceText();
  Click({1280 - 10 - 88, 800 - 32});
  auto* topScore = Controller().topScore.Get();
  ASSERT_TRUE(topScore->gameObject().ActiveSelf());
  EXPECT_EQ(Plan(), nullptr);
  ASSERT_TRUE(topScore->newHighScoreDialog->ActiveSelf());
  EXPECT_EQ(topScore->newRecordPrice->GetText(), price);
  // Back from the best results goes to the game's menu and, with the dialog open, stores nothing.
  PressEscape();
  EXPECT_TRUE(Controller().zivurMenu->gameObject().ActiveSelf());
  EXPECT_FALSE(std::filesystem::exists(Game::Zivur::TopScore::FilePath()));
  // The board was cleaned up: a new start has only the authored nodes and the tutorial again.
  OpenLevel(1);
  EXPECT_EQ(Plan()->Network()->Lines.size(), 0u);
  EXPECT_EQ(Plan()->Network()->Nodes.size(), 3u);
  EXPECT_EQ(ShownStep(), 0);
  PressEscape();  // back from a level: the menu
  EXPECT_TRUE(Controller().zivurMenu->gameObject().ActiveSelf());
  EXPECT_EQ(Plan(), nullptr);
  EXPECT_EQ(App()->CurrentSceneName(), "GameZivur");
}

TEST_F(GridGameFlowTest, TheBoardRefusesBadLinesUndoesBadMovesAndShowsPanels) {
  OpenLevel(3);
  GamePlan* plan = Plan();
  auto& network = *plan->Network();
  Node* source = NodeNamed("Zdroj");
  const Vector3 sourceAt = source->transform().Position();

  // 110 kV onto a 22 kV consumer: refused, nothing left behind, the camera reads input again.
  Drag(OptionOf(source, "DrawLine2"), At(NodeNamed("Nadrazi")->transform().Position()));
  EXPECT_TRUE(network.Lines.empty());
  EXPECT_EQ(network.Nodes.size(), 6u);
  EXPECT_FALSE(plan->DrawingLine);
  EXPECT_TRUE(Game::Zivur::GameZivurCamera::Instance()->Active());
  // A tap on the option draws nothing.
  Click(OptionOf(source, "DrawLine2"));
  EXPECT_TRUE(network.Lines.empty());

  // Onto free board: a joint of the working voltage.
  Drag(OptionOf(source, "DrawLine2"), At(sourceAt + Vector3(120, -20, 0)));
  ASSERT_EQ(network.Lines.size(), 1u);
  Node* joint = network.Lines[0]->EndPoint();
  const Vector3 jointAt = joint->transform().Position();
  EXPECT_NEAR(jointAt.x, sourceAt.x + 120, 1.0f);
  // A second line between the same two nodes is cancelled.
  Drag(OptionOf(source, "DrawLine2"), At(jointAt));
  EXPECT_EQ(network.Lines.size(), 1u);

  // Dragging the joint moves it in MOVE mode and its line follows.
  Drag(At(jointAt), At(jointAt + Vector3(0, -60, 0)));
  EXPECT_TRUE(Controller().Gui()->IsDragModeMove());
  EXPECT_NEAR(joint->transform().Position().y, jointAt.y - 60, 1.0f);
  EXPECT_NEAR(network.Lines[0]->Length(), Engine::Distance(sourceAt, joint->transform().Position()), 0.01f);
  // Over the pond the line is invalid: the joint jumps back to where the press began.
  const Vector3 movedAt = joint->transform().Position();
  Drag(At(movedAt), At(plan->transform().Find("Rybnik")->Position()));
  EXPECT_NEAR(joint->transform().Position().x, movedAt.x, 0.01f);
  EXPECT_NEAR(joint->transform().Position().y, movedAt.y, 0.01f);
  EXPECT_TRUE(network.Lines[0]->ValidPath());
  // In MOVE mode a still tap on free board places nothing.
  Click(At({300, 300, 0}));
  EXPECT_EQ(network.Nodes.size(), 7u);

  // A tap on the line opens its panel with its prices.
  Click(At((sourceAt + joint->transform().Position()) * 0.5f));
  const auto* linePanel = Controller().Gui()->lineMenu.Get();
  ASSERT_TRUE(linePanel->gameObject().ActiveSelf());
  EXPECT_EQ(linePanel->pricePerKmText->GetText(), "Jednotková cena: 800 kred./km");
  const float km = network.Lines[0]->LengthKm();
  EXPECT_EQ(linePanel->priceText->GetText(),
            "Cena úseku: " + StageTools::Utils::FormatCsGrouped(800 * km) + " kreditů");
  // Its remove button removes the line and closes the panels.
  Click({12 + 55, 12 + 20});
  EXPECT_TRUE(network.Lines.empty());
  EXPECT_FALSE(linePanel->gameObject().ActiveSelf());

  // A consumer has no own menu: a tap opens the node panel, without delete or switch.
  Click(At(NodeNamed("Sidliste")->transform().Position()));
  const auto* nodePanel = Controller().Gui()->nodeMenu.Get();
  ASSERT_TRUE(nodePanel->gameObject().ActiveSelf());
  EXPECT_EQ(nodePanel->priceText->GetText(), "Cena: 0 kreditů");
  EXPECT_EQ(nodePanel->descriptionText->GetText(), NodeNamed("Sidliste")->Description);
  EXPECT_FALSE(nodePanel->removeNodeBtn->ActiveSelf());
  EXPECT_FALSE(nodePanel->switchToTransformatorBtn->ActiveSelf());

  // The joint's delete option removes it.
  if (!joint->IsContextMenuOpened()) Click(At(joint->transform().Position()));
  ASSERT_TRUE(joint->IsContextMenuOpened());
  Click(OptionOf(joint, "Delete"));
  EXPECT_EQ(network.Nodes.size(), 6u);
}

TEST_F(GridGameFlowTest, BackGoesToTheMenuFromEveryScreenAndLeavesOnlyFromTheMenu) {
  Click({640 - 107, 800 - 420 - 28});  // how to play, full screen
  ASSERT_TRUE(Controller().howToPlay->gameObject().ActiveSelf());
  PressEscape();
  EXPECT_TRUE(Controller().zivurMenu->gameObject().ActiveSelf());
  Click({640 + 107, 800 - 420 - 28});  // best results from the menu: no dialog
  ASSERT_TRUE(Controller().topScore->gameObject().ActiveSelf());
  EXPECT_FALSE(Controller().topScore->newHighScoreDialog->ActiveSelf());
  PressEscape();
  EXPECT_TRUE(Controller().zivurMenu->gameObject().ActiveSelf());
  // In a level the how-to-play popup closes first, then back returns to the menu.
  OpenLevel(2);
  Click({1280 - 196 - 65, 800 - 32});
  ASSERT_TRUE(Controller().howToPlay->gameObject().ActiveSelf());
  EXPECT_NE(Plan(), nullptr);
  PressEscape();
  EXPECT_FALSE(Controller().howToPlay->gameObject().ActiveSelf());
  EXPECT_NE(Plan(), nullptr);
  PressEscape();
  EXPECT_TRUE(Controller().zivurMenu->gameObject().ActiveSelf());
  PressEscape();  // the menu lets the application go back
  Frames(60);
  EXPECT_NE(App()->CurrentSceneName(), "GameZivur");
}

}  // namespace

namespace {

// The networks that scripts/grid/solve_levels.py found, built on the real boards with the
// board's own operations: every level can be finished, at the price the search reports.
TEST_F(GridGameFlowTest, EveryLevelIsSolvableAtTheBestPriceFound) {
  const auto solutions =
      nlohmann::json::parse(TestSupport::ReadFile(PROUD_SOURCE_DIR "/tests/games/grid/GridLevelSolutions.json"));
  const std::pair<const char*, float> best[] = {{"level1", 6737.5f}, {"level2", 11802.1f}, {"level3", 43557.7f}};
  for (const auto& [id, price] : best) {
    SCOPED_TRACE(id);
    const auto& solution = solutions.at(id);
    EXPECT_NEAR(solution.at("price").get<float>(), price, 1.0f);
    Controller().InitGame(id);
    GamePlan* plan = Plan();
    ASSERT_NE(plan, nullptr);
    auto& network = *plan->Network();
    Game::Zivur::GUI* gui = Controller().Gui();
    auto nodeAt = [&](const nlohmann::json& p) -> Node* {
      const Vector3 at(p[0].get<float>(), p[1].get<float>(), 0);
      for (const auto& node : network.Nodes)
        if (node && Engine::Distance(node->transform().Position(), at) < 0.5f) return node.Get();
      return nullptr;
    };
    auto place = [&](const nlohmann::json& points, Game::Zivur::Voltage working) {
      for (const auto& p : points) {
        gui->SwitchVoltage(working);
        network.AddNode(plan->TemplateFactory()->SpawnTransformatorAt({p[0].get<float>(), p[1].get<float>(), 0}));
      }
    };
    place(solution.at("t110"), Game::Zivur::Voltage::kV110);
    place(solution.at("t22"), Game::Zivur::Voltage::kV22);
    for (const auto& line : solution.at("lines")) {
      const auto voltage = static_cast<Game::Zivur::Voltage>(line.at("voltage").get<int>());
      const auto& route = line.at("route");
      for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        Node* start = nodeAt(route[i]);
        ASSERT_NE(start, nullptr) << route[i];
        Node* end = nodeAt(route[i + 1]);
        gui->SwitchVoltage(voltage);
        if (!end) end = plan->TemplateFactory()->SpawnNodeAt({route[i + 1][0].get<float>(), route[i + 1][1].get<float>(), 0});
        gui->SwitchVoltage(voltage);
        plan->StartDrawLine(start);
        Game::Zivur::Line* drawn = plan->LineBeingDrawn.Get();
        ASSERT_NE(drawn, nullptr);
        ASSERT_EQ(drawn->Voltage, voltage);
        drawn->PointTo(end->transform().Position());
        Frames(2);  // obstacles overlap the line's trigger
        ASSERT_TRUE(drawn->ValidPath()) << route[i] << " " << route[i + 1];
        ASSERT_TRUE(end->IsValidTarget(*drawn));
        plan->EndDrawLine(end);
      }
    }
    EXPECT_EQ(network.ConnectedAccessPoints, network.TotalAccessPoints);
    EXPECT_TRUE(gui->FinishGameBtn->ActiveSelf());
    EXPECT_NEAR(network.TotalPrice(), price, 1.0f);
  }
}

}  // namespace

namespace {

// Level 3's steelworks is supplied only through two lines from the source that share no joint.
TEST_F(GridGameFlowTest, TheSteelworksOfLevelThreeNeedsTwoIndependentLinesFromTheSource) {
  Controller().InitGame("level3");
  GamePlan* plan = Plan();
  ASSERT_NE(plan, nullptr);
  auto& network = *plan->Network();
  Node* source = NodeNamed("Zdroj");
  Node* steelworks = NodeNamed("Ocelarna");
  ASSERT_TRUE(source && steelworks);
  for (const auto& node : network.Nodes) {
    EXPECT_EQ(node->RequiresIndependentBranch, node.Get() == steelworks) << node->gameObject().Name();
    EXPECT_EQ(node->IndependentBranchSplitter, node.Get() == source) << node->gameObject().Name();
  }
  auto line = [&](Node* start, Node* end) -> Game::Zivur::Line* {
    Controller().Gui()->SwitchVoltage(Game::Zivur::Voltage::kV110);
    plan->StartDrawLine(start);
    Game::Zivur::Line* drawn = plan->LineBeingDrawn.Get();
    drawn->PointTo(end->transform().Position());
    Frames(2);
    EXPECT_TRUE(drawn->ValidPath());
    EXPECT_TRUE(end->IsValidTarget(*drawn));
    plan->EndDrawLine(end);
    return drawn;
  };
  Controller().Gui()->SwitchVoltage(Game::Zivur::Voltage::kV110);
  Node* joint = plan->TemplateFactory()->SpawnNodeAt({0, 370, 0});
  line(source, joint);
  line(joint, steelworks);
  EXPECT_FALSE(steelworks->ConnectedToSource());  // one path, though the supply reaches it
  EXPECT_EQ(network.ConnectedAccessPoints, 0);
  Game::Zivur::Line* direct = line(source, steelworks);  // it takes a second line
  EXPECT_TRUE(steelworks->ConnectedToSource());
  EXPECT_EQ(network.ConnectedAccessPoints, 1);
  direct->Remove();
  EXPECT_FALSE(steelworks->ConnectedToSource());
  EXPECT_EQ(network.ConnectedAccessPoints, 0);
}

}  // namespace
