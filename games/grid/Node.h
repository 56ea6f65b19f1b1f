#pragma once
// A node of the power-grid board: a power source, a consumer, a joint or a transformer. Its
// configuration is authored on the node templates; the run-time state is the list of lines
// that end at it and the supply computed by the network.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/grid/Voltage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"
#include "platform/physics/PhysicsListeners.h"

namespace Game::Zivur {

class Line;
class NodeContextMenu;

class Node : public Engine::Component, public Engine::ColliderPointerListener {
 public:
  // Configuration (authored, never changed by the game).
  std::string Description;                 // text of the node panel
  std::int32_t Price = 0;                  // credits, part of the network price
  bool Moveable = false;                   // the player may drag it
  bool Removeable = false;                 // its panel offers deletion
  bool SwitchableToTransformator = false;  // its panel offers replacement by a transformer
  bool AccessPoint = false;                // a consumer that must be supplied
  bool Branchable = false;                 // may carry any number of lines
  bool PowerSource = false;                // feeds the network
  bool IndependentBranchSplitter = false;  // ends an independent supply path
  bool RequiresIndependentBranch = false;  // supplied only through two independent paths
  Zivur::Voltage Voltage = Zivur::Voltage::kV22;

  bool IsTransformator() const;
  // The completed lines ending here, in the order they were attached.
  std::vector<Engine::Ref<Line>>& Connections() { return connections; }
  const std::vector<Engine::Ref<Line>>& Connections() const { return connections; }
  bool ConnectedToSource() const { return connectedToSource; }
  void SetConnectedToSource(bool value) { connectedToSource = value; }
  // Low-voltage line in km between this node and the transformer or source feeding it.
  float LineDistanceKm() const { return lineDistanceKm; }
  void SetLineDistanceKm(float value) { lineDistanceKm = value; }

  // Where the node stood when the current press on it began (and at its creation).
  Engine::Vector3 nodeOriginalPosition{0.0f};

  // May `line` end at this node: the count rule, then the voltage table.
  bool IsValidTarget(const Line& line) const;
  // Removes the node's lines (last first), takes it out of the network and destroys it.
  void Remove();
  // Hands every line over to `node` in order, adds `node` to the network, removes this node.
  void ReplaceWithNode(Node* node);
  // Puts a transformer for this node's voltage in its place (nothing for a transformer).
  void ReplaceWithTransformator();
  // Revalidates the lines in order; false at the first invalid one.
  bool ValidatePathsOfConnections();
  // Back to nodeOriginalPosition, with every line following.
  void ResetToOriginalPosition();

  // Pointer side: a press disables the camera until the release; a drag in MOVE mode moves
  // a moveable node; a still tap toggles its menu; a release after a drag ends a line.
  bool moving = false;
  Engine::Ref<NodeContextMenu> contextMenu;  // the node's own menu, none without one
  // Selects the working voltage for the given level (when given), then aims the line being
  // drawn, or starts one from this node when it may carry another line.
  void DrawLine(std::optional<Zivur::Voltage> voltage = std::nullopt);
  // Ends the line being drawn at the node under the pointer, at a new joint on free board,
  // or cancels it.
  void EndDrawLine();
  void OpenContextMenu();
  void CloseContextMenu();
  void ToggleContextMenu();
  bool IsContextMenuOpened() const;

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void OnPointerOver() override;
  void OnPointerExit() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  // A node that is neither branchable nor needs independent supply carries one line.
  bool AcceptsAnotherLine() const;

  std::vector<Engine::Ref<Line>> connections;
  bool connectedToSource = false;
  float lineDistanceKm = 0.0f;
};

}  // namespace Game::Zivur
