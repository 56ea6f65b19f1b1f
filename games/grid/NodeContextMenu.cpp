/*
 * Opens and closes the menu by activating its object, and hides it separately by scale.
 */
#include "games/grid/NodeContextMenu.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Game::Zivur {

PROUD_REGISTER_COMPONENT(Game::Zivur::NodeContextMenu, "NodeContextMenu")

void NodeContextMenu::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

void NodeContextMenu::SetOpened(bool opened) {
  gameObject().SetActive(opened);
  // Undoes an earlier Hide, which would otherwise leave an opened menu at zero size. SwitchOpened
  // does not restore it.
  transform().SetLocalScale(Engine::Vector3(1.0f));
}

void NodeContextMenu::SwitchOpened() { gameObject().SetActive(!gameObject().ActiveSelf()); }

bool NodeContextMenu::IsOpened() const { return gameObject().ActiveSelf(); }

void NodeContextMenu::Hide() { transform().SetLocalScale(Engine::Vector3(0.0f)); }

}  // namespace Game::Zivur
