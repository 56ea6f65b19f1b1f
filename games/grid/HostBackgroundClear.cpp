/*
 * While enabled, hides the nearest ancestor's Image and stops it catching raycasts, then gives
 * back the saved colour and flag when disabled.
 */
#include "games/grid/HostBackgroundClear.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace Game::Zivur {

PROUD_REGISTER_COMPONENT(Game::Zivur::HostBackgroundClear, "HostBackgroundClear")

void HostBackgroundClear::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

void HostBackgroundClear::OnEnable() {
  // Starts at the parent, so an Image on this object itself is not taken.
  for (Engine::Transform* t = transform().Parent(); t && !hostImage; t = t->Parent())
    hostImage = t->gameObject().GetComponent<Engine::Image>();
  if (Engine::Image* image = hostImage.Get()) {
    hostColor = image->GetColor();
    hostRaycastTarget = image->RaycastTarget();
    image->SetColor(Engine::Color::Clear());
    image->SetRaycastTarget(false);  // presses on the board are not presses on the screen's UI
  }
}

void HostBackgroundClear::OnDisable() {
  if (Engine::Image* image = hostImage.Get()) {
    image->SetColor(hostColor);
    image->SetRaycastTarget(hostRaycastTarget);
  }
  // Forgotten so that the next enable searches again, perhaps under another parent.
  hostImage = nullptr;
}

}  // namespace Game::Zivur
