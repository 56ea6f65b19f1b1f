#pragma once
// The options inside a node's own menu. A press on any of them is a press on the node; the
// draw-line option draws a line of its voltage when dragged, the delete and switch options
// act when tapped.
#include <optional>

#include "games/grid/Voltage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/PhysicsListeners.h"

namespace Game::Zivur {

class Node;

class ContextOption : public Engine::Component, public Engine::ColliderPointerListener {
 public:
  // The node in whose hierarchy the option lies.
  Zivur::Node* Node() const { return node.Get(); }

  void Start() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerUpAsButton() override;
  static void DeclareFields(Engine::FieldList& fields);

 protected:
  // A tap on the option that began on the board.
  virtual void Tapped(Zivur::Node& target) = 0;

 private:
  Engine::Ref<Zivur::Node> node;
};

class ContextOptionDrawLine : public ContextOption {
 public:
  Zivur::Voltage voltage = Zivur::Voltage::kV22;

  void OnPointerDrag() override;
  void OnPointerUp() override;
  void OnPointerUpAsButton() override {}
  static void DeclareFields(Engine::FieldList& fields);

 protected:
  void Tapped(Zivur::Node&) override {}
};

class ContextOptionDeleteNode : public ContextOption {
 public:
  static void DeclareFields(Engine::FieldList& fields);

 protected:
  void Tapped(Zivur::Node& target) override;
};

class ContextOptionSwitchToTransformator : public ContextOption {
 public:
  static void DeclareFields(Engine::FieldList& fields);

 protected:
  void Tapped(Zivur::Node& target) override;
};

}  // namespace Game::Zivur
