#pragma once
// An overhead line of the power-grid board. Its object stands at the start node and faces
// the end point; its local scale along the forward axis is its length in board units, so a
// trigger collider and pictures modelled from z = 0 to z = 1 span the line.
#include <cstdint>
#include <string>

#include "games/grid/LineObstacleDetector.h"
#include "games/grid/Voltage.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsListeners.h"

namespace Game::Zivur {

class Node;

class Line : public LineObstacleDetector, public Engine::ColliderPointerListener {
 public:
  // Configuration (authored).
  std::string Description;  // text of the line panel
  std::int32_t PricePerKm = 0;
  Zivur::Voltage Voltage = Zivur::Voltage::kV22;  // kV04, kV22 or kV110
  float MaxLengthKm = 0.0f;
  Engine::Ref<Engine::GameObject> lineGraphics;         // shown while valid
  Engine::Ref<Engine::GameObject> invalidLineGraphics;  // shown while invalid

  Node* StartPoint() const { return startPoint.Get(); }
  void SetStartPoint(Node* node) { startPoint = node; }
  // None while the line is being drawn.
  Node* EndPoint() const { return endPoint.Get(); }
  void SetEndPoint(Node* node) { endPoint = node; }
  // The result of the last validation.
  bool ValidPath() const { return validPath; }
  // Board units (the local scale along forward).
  float Length() const;
  // Length times the active game plan's unitToKm; 0 when no plan is active.
  float LengthKm() const;
  // PricePerKm x LengthKm.
  float Price() const;

  // Scales the line to reach endPoint, turns it to face it, and revalidates.
  void PointTo(const Engine::Vector3& endPoint);
  // Follows a moved end node: the start node carries the line, both ends re-aim it.
  void UpdateNodePosition(const Node& node);
  // Length within the limit and no obstacle; shows the matching picture.
  bool ValidatePath();
  // Strict limit on the low-voltage length behind the supplied end(s).
  bool ValidateLength() const;
  // The other end, or none when node is neither end.
  Node* GetNeighbourOf(const Node* node) const;
  // Detaches the line from its nodes and the network and destroys it.
  void Remove();

  // A tap on a completed line opens the line panel.
  void OnPointerDown() override;
  void OnPointerUpAsButton() override;

  void Start() override;
  static void DeclareFields(Engine::FieldList& fields);

 protected:
  void OnLineObstaclesChanged() override { ValidatePath(); }

 private:
  Engine::Ref<Node> startPoint;
  Engine::Ref<Node> endPoint;
  bool validPath = false;
};

}  // namespace Game::Zivur
