/*
 * Decides for each node that needs an independent branch whether two separate supplied paths reach
 * it. A breadth-first search from the node records visits linked backwards to the start, and the
 * recorded splitter visits are then traced back and compared for shared nodes.
 */
#include "games/grid/IndependentConnections.h"

#include <algorithm>
#include <utility>

#include "games/grid/Line.h"
#include "games/grid/Node.h"

namespace Game::Zivur {

void IndependentConnections::ComputeIndependentBranches(const std::vector<Engine::Ref<Node>>& nodes) {
  std::vector<std::pair<Node*, int>> counts;
  for (const auto& ref : nodes) {
    Node* node = ref.Get();
    if (!node || !node->RequiresIndependentBranch) continue;
    Search search;
    FindPaths(node, search);
    counts.emplace_back(node, ComputeIndependentPathCount(search.targets));
  }
  // Written only after all the counts, because the searches read the same flag; writing earlier
  // would make results depend on node order.
  for (const auto& [node, count] : counts) node->SetConnectedToSource(count >= 2);
}

void IndependentConnections::FindPaths(Node* start, Search& search) {
  VisitNode(start, nullptr, search);
  while (!search.queue.empty()) {
    const Visit* visit = PopFirst(search);
    if (visit->node->IndependentBranchSplitter && visit->node->ConnectedToSource()) search.targets.push_back(visit);
    else VisitNeighbours(*visit, search);
  }
}

void IndependentConnections::VisitNode(Node* node, const Visit* previous, Search& search) {
  search.visited.insert(node);
  // The queue and later visits point into this container. A deque keeps its elements in place on
  // push_back, which a vector would not.
  search.visits.push_back({node, previous});
  search.queue.push_back(&search.visits.back());
}

void IndependentConnections::VisitNeighbours(const Visit& visit, Search& search) {
  for (const auto& ref : visit.node->Connections()) {
    const Line* line = ref.Get();
    Node* neighbour = line ? line->GetNeighbourOf(visit.node) : nullptr;
    if (!neighbour || !neighbour->ConnectedToSource()) continue;
    // A splitter may be visited repeatedly, once for each way in. The search still ends, since a
    // supplied splitter is recorded as a target and not expanded.
    if (!search.visited.count(neighbour) || neighbour->IndependentBranchSplitter) VisitNode(neighbour, &visit, search);
  }
}

const IndependentConnections::Visit* IndependentConnections::PopFirst(Search& search) {
  const Visit* first = search.queue.front();
  search.queue.pop_front();
  return first;
}

int IndependentConnections::ComputeIndependentPathCount(const std::vector<const Visit*>& pathTargets) {
  int count = 0;
  TracedNodes paths;
  Path path;
  for (const Visit* target : pathTargets) {
    // Backwards from the visit before the splitter to the start; counted or not, the path
    // takes part in the checks of the later ones.
    path.clear();
    for (const Visit* step = target->previous; step; step = step->previous) path.push_back(step);
    // If start S reaches splitter X through A and also through B, the count is 2. If both routes
    // run through A, the second is refused and the count is 1.
    if (std::none_of(path.begin(), path.end(), [&](const Visit* step) { return ContainsVisit(paths, step); })) ++count;
    for (const Visit* step : path) paths.insert(step->node);
  }
  return count;
}

bool IndependentConnections::ContainsVisit(const TracedNodes& paths, const Visit* visit) {
  return visit->previous && paths.count(visit->node) > 0;
}

}  // namespace Game::Zivur
