#pragma once
// The nodes and completed lines of one board, and the supply computed after every change.
// It does not own their scene objects. After each change it asks the game screen to refresh
// the price and the supplied count.
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"

namespace Game::Zivur {

class Line;
class Node;

class Network {
 public:
  std::vector<Engine::Ref<Node>> Nodes;  // all nodes of the board
  std::vector<Engine::Ref<Line>> Lines;  // all completed lines of the board
  std::int32_t TotalAccessPoints = 0;      // consumers, counted when the plan is loaded
  std::int32_t ConnectedAccessPoints = 0;  // supplied consumers, recounted after every change

  // Takes every active node and line of the loaded scenes, then computes the supply.
  void LoadGamePlan();
  // Removes every line, then every node but the sources and consumers.
  void CleanUp();

  // Each adds or removes (once), recomputes and refreshes the screen; AddNode then reports
  // the tutorial events of a newly supplied consumer and of a complete network.
  void AddNode(Node* node);
  void RemoveNode(Node* node);
  void AddLine(Line* line);
  void RemoveLine(Line* line);

  // A line already joins the two nodes (in either direction).
  static bool ConnectionExists(const Node* node1, const Node* node2);
  // Lines in list order, then nodes, summed in one float.
  float TotalPrice() const;
  // Supply search, then the independent-branch check, then the recount.
  void ComputeConnections();

  // The nodes' own menus: the first power source's opened, all closed, any open.
  void OpenSourceContextMenu();
  void CloseAllNodeContextMenus();
  bool IsAnyNodeContextMenuOpened() const;

 private:
  void Changed();
};

}  // namespace Game::Zivur
