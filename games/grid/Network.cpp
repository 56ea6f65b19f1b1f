/*
 * Keeps the lists of nodes and lines and derives the supply state from them. Adding or removing an
 * item edits a list and then goes through Changed, which recomputes the supply before the screen
 * reads it. Tutorial events come last in AddNode because they depend on the fresh counts. Entries
 * may refer to objects that are gone, so most loops test each one before using it.
 */
#include "games/grid/Network.h"

#include <algorithm>

#include "games/grid/DijkstraConnections.h"
#include "games/grid/GUI.h"
#include "games/grid/GameLookup.h"
#include "games/grid/GameController.h"
#include "games/grid/IndependentConnections.h"
#include "games/grid/Line.h"
#include "games/grid/Node.h"
#include "games/grid/SupplyIndicator.h"
#include "platform/engine/World.h"

namespace Game::Zivur {
namespace {

// Tutorial steps reported by AddNode.
constexpr int StepConsumer22kVSupplied = 3;
constexpr int StepConsumer04kVSupplied = 7;
constexpr int StepAllConsumersSupplied = 8;

// Live scene objects not yet on their way out, in creation order.
template <class T>
std::vector<Engine::Ref<T>> PresentObjects() {
  std::vector<Engine::Ref<T>> present;
  // Objects already asked to be destroyed can still be found by the search; taking them would put
  // dying nodes and lines into the new plan.
  for (T* object : Engine::FindObjectsOfType<T>())
    if (!object->gameObject().DestroyRequested()) present.emplace_back(object);
  return present;
}

template <class T>
auto Position(std::vector<Engine::Ref<T>>& list, const T* item) {
  return std::find_if(list.begin(), list.end(), [item](const Engine::Ref<T>& entry) { return entry.Get() == item; });
}

template <class T>
void AddOnce(std::vector<Engine::Ref<T>>& list, T* item) {
  // A null or already listed item leaves the list as it was, so adding twice does not count a
  // price twice.
  if (item && Position(list, item) == list.end()) list.emplace_back(item);
}

template <class T>
void RemoveFrom(std::vector<Engine::Ref<T>>& list, const T* item) {
  auto it = Position(list, item);
  if (item && it != list.end()) list.erase(it);
}

}  // namespace

void Network::LoadGamePlan() {
  Nodes = PresentObjects<Node>();
  Lines = PresentObjects<Line>();
  GUI* gui = GameScreen();
  if (gui) gui->UpdateNetworkPrice();
  TotalAccessPoints = static_cast<std::int32_t>(
      std::count_if(Nodes.begin(), Nodes.end(), [](const Engine::Ref<Node>& n) { return n->AccessPoint; }));
  // The lists must be complete before this call, and the supplied count is shown only after it.
  ComputeConnections();
  if (gui) gui->UpdateConnectedAccessPoints();
}

void Network::CleanUp() {
  // Loops over a copy because removing an item edits the member list: Node::Remove, for one,
  // erases its entry through RemoveNode, which would invalidate the iterators.
  for (const Engine::Ref<Line>& line : std::vector<Engine::Ref<Line>>(Lines))
    if (line) line->Remove();
  for (const Engine::Ref<Node>& node : std::vector<Engine::Ref<Node>>(Nodes))
    if (node && !node->PowerSource && !node->AccessPoint) node->Remove();
}

void Network::AddNode(Node* node) {
  AddOnce(Nodes, node);
  Changed();
  // A null node still causes a recompute above, but has no tutorial step to report.
  if (!node) return;
  GameController& controller = GameController::Instance();
  if (node->AccessPoint && ConnectedAccessPoints >= 1) {
    if (node->Voltage == Voltage::kV04) controller.TriggerTutorialStep(StepConsumer04kVSupplied);
    else if (node->Voltage == Voltage::kV22) controller.TriggerTutorialStep(StepConsumer22kVSupplied);
  }
  if (ConnectedAccessPoints == TotalAccessPoints) controller.TriggerTutorialStep(StepAllConsumersSupplied);
}

void Network::RemoveNode(Node* node) {
  RemoveFrom(Nodes, node);
  Changed();
}

void Network::AddLine(Line* line) {
  AddOnce(Lines, line);
  Changed();
}

void Network::RemoveLine(Line* line) {
  RemoveFrom(Lines, line);
  Changed();
}

bool Network::ConnectionExists(const Node* node1, const Node* node2) {
  auto endsAt = [](const Node* from, const Node* to) {
    // Only the line's end point is compared. A line drawn from A to B is in A's list with B as its
    // end, so asking for (B, A) finds it only through the second, swapped test.
    return std::any_of(from->Connections().begin(), from->Connections().end(),
                       [to](const Engine::Ref<Line>& line) { return line && line->EndPoint() == to; });
  };
  return node1 && node2 && (endsAt(node1, node2) || endsAt(node2, node1));
}

float Network::TotalPrice() const {
  float total = 0.0f;
  for (const auto& line : Lines)
    if (line) total += line->Price();
  for (const auto& node : Nodes)
    if (node) total += static_cast<float>(node->Price);
  return total;
}

void Network::ComputeConnections() {
  // The order matters: the recount and the indicators both read ConnectedToSource, so they have to
  // follow the two passes that work out the supply.
  DijkstraConnections::ComputeConnections(Nodes);
  IndependentConnections::ComputeIndependentBranches(Nodes);
  ConnectedAccessPoints = static_cast<std::int32_t>(std::count_if(Nodes.begin(), Nodes.end(), [](const Engine::Ref<Node>& n) {
    return n && n->AccessPoint && n->ConnectedToSource();
  }));
  for (const auto& node : Nodes)
    if (SupplyIndicator* indicator = node ? node->GetComponent<SupplyIndicator>() : nullptr)
      indicator->Show(node->ConnectedToSource());
}

void Network::OpenSourceContextMenu() {
  // The first source in list order wins; with no source on the board nothing opens.
  auto source = std::find_if(Nodes.begin(), Nodes.end(), [](const Engine::Ref<Node>& n) { return n && n->PowerSource; });
  if (source != Nodes.end()) (*source)->OpenContextMenu();
}

void Network::CloseAllNodeContextMenus() {
  for (const auto& node : Nodes)
    if (node) node->CloseContextMenu();
}

bool Network::IsAnyNodeContextMenuOpened() const {
  return std::any_of(Nodes.begin(), Nodes.end(), [](const Engine::Ref<Node>& n) { return n && n->IsContextMenuOpened(); });
}

// Runs even when the list did not change, for example after removing an item that was not in it.
void Network::Changed() {
  ComputeConnections();
  if (GUI* gui = GameScreen()) {
    gui->UpdateNetworkPrice();
    gui->UpdateConnectedAccessPoints();
  }
}

}  // namespace Game::Zivur
