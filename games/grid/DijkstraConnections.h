#pragma once
// The supply search: spreads supply from the power sources over lines that are valid when
// they are reached, validating every line on the way, and writes each node's length of
// low-voltage line behind the transformer or source that feeds it.
#include <vector>

#include "platform/engine/Object.h"

namespace Game::Zivur {

class Node;

class DijkstraConnections {
 public:
  // `nodes` is the network's node list; the list itself is not changed.
  static void ComputeConnections(const std::vector<Engine::Ref<Node>>& nodes);

 private:
  using WorkList = std::vector<Node*>;
  static WorkList initNodes(const std::vector<Engine::Ref<Node>>& nodes);
  // Supplied nodes first, then the smaller distance; equal nodes keep their order.
  static void sort(WorkList& work);
  static Node* PopFirst(WorkList& work);
  static int Comparison(const Node& x, const Node& y);
};

}  // namespace Game::Zivur
