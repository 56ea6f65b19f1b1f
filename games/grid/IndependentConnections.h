#pragma once
// The independent-supply check: a node that requires an independent branch is supplied
// exactly when at least two paths through supplied nodes, sharing no node but itself, lead
// from it to supplied splitter nodes. Runs after the supply search and reads its flags.
#include <deque>
#include <unordered_set>
#include <vector>

#include "platform/engine/Object.h"

namespace Game::Zivur {

class Node;

class IndependentConnections {
 public:
  // `nodes` is the network's node list; the list itself is not changed.
  static void ComputeIndependentBranches(const std::vector<Engine::Ref<Node>>& nodes);

 private:
  // One step of a path: the node and the visit it was reached from (none at the start).
  struct Visit {
    Node* node;
    const Visit* previous;
  };
  using Path = std::vector<const Visit*>;
  // The nodes of the paths traced so far: checking a visit does not walk every earlier path.
  using TracedNodes = std::unordered_set<const Node*>;

  // The breadth-first search from one node; visits live as long as the search.
  struct Search {
    std::deque<Visit> visits;
    std::deque<const Visit*> queue;
    std::unordered_set<const Node*> visited;
    std::vector<const Visit*> targets;
  };

  // Every visit of a supplied splitter, in the order the visits left the queue.
  static void FindPaths(Node* start, Search& search);
  static void VisitNode(Node* node, const Visit* previous, Search& search);
  static void VisitNeighbours(const Visit& visit, Search& search);
  static const Visit* PopFirst(Search& search);
  static int ComputeIndependentPathCount(const std::vector<const Visit*>& pathTargets);
  // Whether a traced path has visit's node; never for the start visit.
  static bool ContainsVisit(const TracedNodes& paths, const Visit* visit);
};

}  // namespace Game::Zivur
