#pragma once
// One level's board: the component on the board's scene object, whose transform is the
// parent of every node and line of the level. It owns the level's network while the level
// is played; one plan at a time is the active one.
#include <memory>

#include "platform/engine/Component.h"

namespace Game::Zivur {

class Network;

class GamePlan : public Engine::Component {
 public:
  GamePlan();
  ~GamePlan() override;

  // The plan being played in the current world; none outside a game.
  static GamePlan* Active();
  static void SetActive(GamePlan* plan);
  // The active plan's network; none without either.
  static Zivur::Network* ActiveNetwork();

  float unitToKm = 1.0f;  // km per board unit
  bool tutorial = false;  // this level runs the tutorial
  bool Tutorial() const { return tutorial; }

  // The network of this board, made new at every start; none before the first.
  Zivur::Network* Network() const { return network.get(); }
  void SetNetwork(std::unique_ptr<Zivur::Network> value);

  static void DeclareFields(Engine::FieldList& fields);

 private:
  std::unique_ptr<Zivur::Network> network;
};

}  // namespace Game::Zivur
