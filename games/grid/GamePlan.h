#pragma once
// One level's board: the component on the board's scene object, whose transform is the
// parent of every node and line of the level. It owns the level's network while the level
// is played; one plan at a time is the active one. A still tap on the free board places a
// transformer; dragging from a node's draw-line option draws a line (StartDrawLine, then
// EndDrawLine or CancelDrawLine).
#include <memory>
#include <string>

#include "games/grid/IBackable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Plane.h"
#include "platform/physics/PhysicsListeners.h"

namespace Game::Zivur {

class Line;
class Network;
class Node;
class TemplateFactory;

class GamePlan : public Engine::Component, public Engine::ColliderPointerListener, public IBackable {
 public:
  enum class DragMode { LINE = 0, MOVE = 1 };

  GamePlan();
  ~GamePlan() override;

  // The plan being played in the current world; none outside a game.
  static GamePlan* Active();
  static void SetActive(GamePlan* plan);
  // The active plan's network; none without either.
  static Zivur::Network* ActiveNetwork();

  std::string gamePlanId;          // "level1", "level2" or "level3"
  float minCameraDistance = 150.0f;
  float topStripOffset = 45.0f;    // canvas units of the top bar over the board
  float unitToKm = 1.0f;           // km per board unit
  bool tutorial = false;           // this level runs the tutorial
  const std::string& GamePlanId() const { return gamePlanId; }
  bool Tutorial() const { return tutorial; }

  bool DrawingLine = false;
  Engine::Ref<Line> LineBeingDrawn;
  Engine::Ref<Node> ActiveTargetNode;  // the node under the pointer
  Engine::Plane BasePlane;             // through the origin, normal (0, 0, -1)

  // The network of this board, made new at every start; none before the first.
  Zivur::Network* Network() const { return network.get(); }
  void SetNetwork(std::unique_ptr<Zivur::Network> value);
  Zivur::TemplateFactory* TemplateFactory() const { return templateFactory.Get(); }

  void Init();
  void Release();
  // Opens the game's menu.
  bool Back() override;
  void CalibrateCamera();
  // The board's corners: position -/+ half the box collider's size, in x and y.
  Engine::Vector2 MinPos() const;
  Engine::Vector2 MaxPos() const;
  bool Contains(const Engine::Vector3& point) const;

  void StartDrawLine(Node* startNode);
  void EndDrawLine(Node* endNode);
  void CancelDrawLine();

  // The board point under a screen point (through the main camera), and under the pointer.
  Engine::Vector3 MouseHitPoint(const Engine::Vector3& mousePosition) const;
  Engine::Vector3 CurrentMouseHitPoint() const;

  void OnPointerDown() override;
  void OnPointerUp() override;
  // A second finger ends a line being drawn.
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  std::unique_ptr<Zivur::Network> network;
  Engine::Ref<Zivur::TemplateFactory> templateFactory;
};

}  // namespace Game::Zivur
