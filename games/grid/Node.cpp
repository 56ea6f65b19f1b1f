/*
 * Holds a node's rules for accepting lines and the operations that remove, replace or move it
 * together with its lines. Replacement moves the lines to the new node first and then uses the
 * ordinary removal, which by then finds none left to delete. Changes to the set of nodes are
 * reported to the active network, which recomputes the supply.
 */
#include "games/grid/Node.h"

#include "games/grid/GUI.h"
#include "games/grid/GameController.h"
#include "games/grid/GamePlan.h"
#include "games/grid/Line.h"
#include "games/grid/Network.h"
#include "games/grid/NodeContextMenu.h"
#include "games/grid/TemplateFactory.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Game::Zivur {
namespace {

// Tutorial steps reported when a node was turned into a transformer.
constexpr int StepTransformator110to22 = 2;
constexpr int StepTransformator22to04 = 6;

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::Node, "Node")

void Node::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("Description", &Node::Description);
  f.Add("Price", &Node::Price);
  f.Add("Moveable", &Node::Moveable);
  f.Add("Removeable", &Node::Removeable);
  f.Add("SwitchableToTransformator", &Node::SwitchableToTransformator);
  f.Add("AccessPoint", &Node::AccessPoint);
  f.Add("Branchable", &Node::Branchable);
  f.Add("PowerSource", &Node::PowerSource);
  f.Add("IndependentBranchSplitter", &Node::IndependentBranchSplitter);
  f.Add("RequiresIndependentBranch", &Node::RequiresIndependentBranch);
  f.Add("Voltage", &Node::Voltage);
}

void Node::Awake() {
  nodeOriginalPosition = transform().Position();
  contextMenu = gameObject().GetComponentInChildren<NodeContextMenu>(true);
  // Must follow the lookup above, as it acts on the menu just found; the node starts with it
  // closed.
  CloseContextMenu();
}

bool Node::IsTransformator() const {
  return Voltage == Zivur::Voltage::kV04to22 || Voltage == Zivur::Voltage::kV22to110;
}

bool Node::AcceptsAnotherLine() const { return Branchable || RequiresIndependentBranch || connections.empty(); }

bool Node::IsValidTarget(const Line& line) const {
  if (!AcceptsAnotherLine()) return false;
  // A transformer appears under both of its levels: kV04to22 takes 0.4 kV and 22 kV lines, but
  // refuses a 110 kV one. A line whose own voltage is a transformer value fits nowhere.
  switch (line.Voltage) {
    case Zivur::Voltage::kV04:
      return Voltage == Zivur::Voltage::kV04 || Voltage == Zivur::Voltage::kV04to22;
    case Zivur::Voltage::kV22:
      return Voltage == Zivur::Voltage::kV22 || Voltage == Zivur::Voltage::kV04to22 ||
             Voltage == Zivur::Voltage::kV22to110;
    case Zivur::Voltage::kV110:
      return Voltage == Zivur::Voltage::kV110 || Voltage == Zivur::Voltage::kV22to110;
    default:
      return false;
  }
}

void Node::Remove() {
  // A line still being drawn is not among the completed connections, so the loop below would not
  // reach it.
  if (GamePlan* plan = GamePlan::Active(); plan && plan->LineBeingDrawn && plan->LineBeingDrawn->StartPoint() == this)
    plan->CancelDrawLine();
  // Each pass has to shorten the list or clear its last entry, otherwise the loop would not end.
  while (!connections.empty()) {
    Line* line = connections.back();
    if (line) line->Remove();
    // A line that does not name this node as an end (or is gone) is dropped here.
    if (!connections.empty() && connections.back().Get() == line) connections.pop_back();
  }
  if (Network* network = GamePlan::ActiveNetwork()) network->RemoveNode(this);
  Engine::Destroy(&gameObject());
}

void Node::ReplaceWithNode(Node* node) {
  // Replacing a node by itself would take a line from the front and append it to the same list, so
  // a node with a live line would loop forever.
  if (!node || node == this) return;
  while (!connections.empty()) {
    // Taking lines from the front and appending them keeps their order on the new node.
    Engine::Ref<Line> line = connections.front();
    connections.erase(connections.begin());
    if (!line) continue;
    node->connections.push_back(line);
    if (line->StartPoint() == this) line->SetStartPoint(node);
    else if (line->EndPoint() == this) line->SetEndPoint(node);
    // The end point is switched first, so the line already names the new node when it is told to
    // follow it.
    line->UpdateNodePosition(*node);
  }
  if (Network* network = GamePlan::ActiveNetwork()) network->AddNode(node);
  // The menu state has to be read before Remove destroys this node.
  if (IsContextMenuOpened()) node->OpenContextMenu();
  Remove();
}

void Node::ReplaceWithTransformator() {
  if (IsTransformator()) return;
  // The factory picks its template by the screen's voltage, so this node's level must be selected
  // before spawning. A kV110 node gives a kV22to110 transformer and reports step 2; a kV22 node
  // gives kV04to22 and reports step 6.
  if (GUI* gui = Engine::FindObjectOfType<GUI>(true)) gui->SwitchVoltage(Voltage);
  const TemplateFactory* factory = Engine::FindObjectOfType<TemplateFactory>(true);
  Node* transformator = factory ? factory->SpawnTransformatorAt(transform().Position()) : nullptr;
  // Without a factory or a template the old node stays in place with its lines.
  if (!transformator) return;
  ReplaceWithNode(transformator);
  GameController::Instance().TriggerTutorialStep(
      transformator->Voltage == Zivur::Voltage::kV22to110 ? StepTransformator110to22 : StepTransformator22to04);
}

bool Node::ValidatePathsOfConnections() {
  for (const auto& line : connections)
    if (line && !line->ValidatePath()) return false;
  return true;
}

void Node::ResetToOriginalPosition() {
  transform().SetPosition(nodeOriginalPosition);
  for (const auto& line : connections)
    if (line) line->UpdateNodePosition(*this);
}

}  // namespace Game::Zivur
