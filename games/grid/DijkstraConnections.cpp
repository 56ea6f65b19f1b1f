/*
 * Finds which nodes have supply and how much low-voltage line lies before each. ComputeConnections
 * resets the nodes through initNodes, then repeatedly sorts the work list, takes its first node
 * and updates that node's neighbours, whose new state steers the next sort. The results stay in
 * the nodes themselves.
 */
#include "games/grid/DijkstraConnections.h"

#include <algorithm>
#include <unordered_set>

#include "games/grid/Line.h"
#include "games/grid/Node.h"

namespace Game::Zivur {

void DijkstraConnections::ComputeConnections(const std::vector<Engine::Ref<Node>>& nodes) {
  WorkList work = initNodes(nodes);
  // Mirrors the work list for quick lookup, so that a node already taken keeps its distance.
  std::unordered_set<const Node*> waiting(work.begin(), work.end());
  while (!work.empty()) {
    // Sorted again in every round, because the loop body changes the values being compared.
    sort(work);
    Node* current = PopFirst(work);
    waiting.erase(current);
    for (const auto& ref : current->Connections()) {
      Line* line = ref.Get();
      if (!line) continue;
      const bool valid = line->ValidatePath();
      Node* neighbour = line->GetNeighbourOf(current);
      if (!neighbour) continue;
      if (current->ConnectedToSource() && valid) neighbour->SetConnectedToSource(true);
      if (!waiting.count(neighbour)) continue;
      // From a supplied node at 0.2 km, a 0.3 km kV04 line gives 0.5; a power source or
      // transformer gets 0.
      const bool lowVoltageStep = line->Voltage == Voltage::kV04 && current->ConnectedToSource() &&
                                  !neighbour->PowerSource && !neighbour->IsTransformator();
      neighbour->SetLineDistanceKm(lowVoltageStep ? current->LineDistanceKm() + line->LengthKm() : 0.0f);
    }
  }
}

DijkstraConnections::WorkList DijkstraConnections::initNodes(const std::vector<Engine::Ref<Node>>& nodes) {
  WorkList work;
  work.reserve(nodes.size());
  for (const auto& ref : nodes) {
    Node* node = ref.Get();
    if (!node) continue;
    node->SetLineDistanceKm(0.0f);
    node->SetConnectedToSource(node->PowerSource);
    work.push_back(node);
  }
  return work;
}

void DijkstraConnections::sort(WorkList& work) {
  std::stable_sort(work.begin(), work.end(), [](const Node* x, const Node* y) { return Comparison(*x, *y) < 0; });
}

Node* DijkstraConnections::PopFirst(WorkList& work) {
  Node* first = work.front();
  work.erase(work.begin());
  return first;
}

int DijkstraConnections::Comparison(const Node& x, const Node& y) {
  // Supply outranks distance: unsupplied nodes start at 0 km and would otherwise come before a
  // supplied one at 0.5.
  if (x.ConnectedToSource() != y.ConnectedToSource()) return x.ConnectedToSource() ? -1 : 1;
  if (x.LineDistanceKm() < y.LineDistanceKm()) return -1;
  if (x.LineDistanceKm() > y.LineDistanceKm()) return 1;
  return 0;
}

}  // namespace Game::Zivur
