#pragma once
// Small power-grid boards built from compact tables, for tests and benchmarks:
//
//   GridBoard board(0.5f);  // km per board unit
//   board.Build({{"S", Kind::Source, Voltage::kV110, {0, 0}},
//                {"T", Kind::Transformer, Voltage::kV22to110, {10, 0}}},
//               {{"S-T", Voltage::kV110, 60}});
//   board.Load();
//
// The board is the active game plan (of the plan and of the controller), with a game screen
// next to it whose toggles start at 22 kV and LINE mode. Lines are drawn from the first named node to the second and carry a thin
// trigger collider along their length.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/grid/GUI.h"
#include "games/grid/GameController.h"
#include "games/grid/GamePlan.h"
#include "games/grid/Line.h"
#include "games/grid/Network.h"
#include "games/grid/Node.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Toggle.h"

namespace GridTesting {

using Game::Zivur::Line;
using Game::Zivur::Node;
using Game::Zivur::Voltage;

enum class Kind {
  Source,       // power source, branchable
  Consumer,     // access point, one line
  Joint,        // branchable, moveable, removeable, switchable
  Transformer,  // branchable, moveable, removeable
  Splitter,     // branchable, ends independent paths
  Redundant,    // access point that requires independent supply
};

struct NodeSpec {
  std::string name;
  Kind kind;
  Voltage voltage;
  Engine::Vector2 at;
  int price = 0;
};

struct LineSpec {
  std::string ends;  // "A-B": from A to B
  Voltage voltage;
  float maxLengthKm = 1000.0f;
  int pricePerKm = 0;
};

class GridBoard {
 public:
  explicit GridBoard(float unitToKm = 1.0f) {
    plan = Engine::GameObject::Create("Board")->AddComponent<Game::Zivur::GamePlan>();
    plan->unitToKm = unitToKm;
    gui = Engine::GameObject::Create("GUI")->AddComponent<Game::Zivur::GUI>();
    gui->voltage04kV = AddToggle("0,4 kV", false);
    gui->voltage22kV = AddToggle("22 kV", true);
    gui->voltage110kV = AddToggle("110 kV", false);
    gui->dragModeLine = AddToggle("Line", true);
    gui->dragModeMove = AddToggle("Move", false);
    Game::Zivur::GamePlan::SetActive(plan);
    Game::Zivur::GameController::Instance().activeGamePlan = plan;
  }

  void Build(const std::vector<NodeSpec>& nodeSpecs, const std::vector<LineSpec>& lineSpecs) {
    for (const auto& spec : nodeSpecs) AddNode(spec);
    for (const auto& spec : lineSpecs) AddLine(spec);
  }

  Node* AddNode(const NodeSpec& spec) {
    auto* object = Engine::GameObject::Create(spec.name, &plan->transform());
    object->transform().SetPosition({spec.at.x, spec.at.y, 0.0f});
    auto* node = object->AddComponent<Node>();
    node->Voltage = spec.voltage;
    node->Price = spec.price;
    node->PowerSource = spec.kind == Kind::Source;
    node->AccessPoint = spec.kind == Kind::Consumer || spec.kind == Kind::Redundant;
    node->Branchable = spec.kind == Kind::Source || spec.kind == Kind::Joint || spec.kind == Kind::Transformer ||
                       spec.kind == Kind::Splitter;
    node->Moveable = node->Removeable = spec.kind == Kind::Joint || spec.kind == Kind::Transformer;
    node->SwitchableToTransformator = spec.kind == Kind::Joint;
    node->IndependentBranchSplitter = spec.kind == Kind::Splitter;
    node->RequiresIndependentBranch = spec.kind == Kind::Redundant;
    object->AddComponent<Engine::BoxCollider>();
    nodes[spec.name] = node;
    return node;
  }

  // A completed line between two nodes of the board, attached to both (not yet in a network).
  Line* AddLine(const LineSpec& spec) {
    const auto dash = spec.ends.find('-');
    Node* start = nodes.at(spec.ends.substr(0, dash));
    Node* end = nodes.at(spec.ends.substr(dash + 1));
    auto* object = Engine::GameObject::Create(spec.ends, &plan->transform());
    object->transform().SetPosition(start->transform().Position());
    auto* line = object->AddComponent<Line>();
    line->Voltage = spec.voltage;
    line->MaxLengthKm = spec.maxLengthKm;
    line->PricePerKm = spec.pricePerKm;
    auto* trigger = object->AddComponent<Engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetCenter({0, 0, 0.5f});
    trigger->SetSize({0.2f, 0.2f, 1.0f});
    line->SetStartPoint(start);
    line->PointTo(end->transform().Position());
    line->SetEndPoint(end);
    start->Connections().emplace_back(line);
    end->Connections().emplace_back(line);
    lines[spec.ends] = line;
    return line;
  }

  // A new network for the plan, loaded from the scene.
  Game::Zivur::Network& Load() {
    plan->SetNetwork(std::make_unique<Game::Zivur::Network>());
    plan->Network()->LoadGamePlan();
    return *plan->Network();
  }

  Node* operator[](const std::string& name) const { return nodes.at(name); }
  Line* LineOf(const std::string& ends) const { return lines.at(ends); }

  Game::Zivur::GamePlan* plan = nullptr;
  Game::Zivur::GUI* gui = nullptr;

 private:
  Engine::Toggle* AddToggle(const std::string& name, bool on) {
    auto* toggle = Engine::GameObject::Create(name, &gui->transform())->AddComponent<Engine::Toggle>();
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
  }

  std::map<std::string, Node*> nodes;
  std::map<std::string, Line*> lines;
};

}  // namespace GridTesting
