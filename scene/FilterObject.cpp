/*
 * Registers the layer member and the button marker, and lets a caller hide the button for a while.
 */
#include "scene/FilterObject.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::FilterObject, "FilterObject")
PROUD_REGISTER_COMPONENT(Game::FilterButton, "FilterButton")

void FilterObject::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("caption", &FilterObject::caption);
}

void FilterButton::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

// The caller must keep the returned pointer to show the button again, since a button hidden here
// no longer passes the check for active and enabled.
FilterButton* FilterButton::HideActive() {
  auto* button = Engine::FindObjectOfType<FilterButton>();
  if (!button || !button->IsActiveAndEnabled()) return nullptr;
  button->gameObject().SetActive(false);
  return button;
}

}  // namespace Game
