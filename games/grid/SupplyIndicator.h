#pragma once
// Shows on a board node whether it is supplied: one picture while its ConnectedToSource is
// set, another while not. The network refreshes it after every change, so the player sees
// the supply spread while building.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Game::Zivur {

class SupplyIndicator : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> supplied, unsupplied;

  void Show(bool isSupplied);
  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Zivur
