#pragma once
// A node's own small menu of options, drawn in the scene next to it: a child of the node's
// object. Open means its object is active; Hide() shrinks it to nothing and leaves it open.
#include "platform/engine/Component.h"

namespace Game::Zivur {

class NodeContextMenu : public Engine::Component {
 public:
  void Open() { SetOpened(true); }
  void Close() { SetOpened(false); }
  // Activates or deactivates the menu's object at full size.
  void SetOpened(bool opened);
  void SwitchOpened();
  bool IsOpened() const;
  void Hide();

  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Zivur
