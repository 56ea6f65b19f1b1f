/*
 * Replaces the sprite path once, in Awake, so a later change of the field has no effect; an object
 * without an image is left alone.
 */
#include "app/controls/ControlImage.h"

#include "app/App.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::ControlImage, "ControlImage")

void ControlImage::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("desktop", &ControlImage::desktop);
}

void ControlImage::Awake() {
  if (!App::Desktop()) return;
  if (auto* image = GetComponent<Engine::Image>()) image->SetSpritePath(desktop);
}

}  // namespace Game
