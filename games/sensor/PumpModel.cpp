/*
 * Late in each frame, carries the task's state over to the 3D model and the model's layout back to
 * the drop targets on screen. Parts, places and targets are matched by object name, so the names
 * must agree. A part's active flag stands for being mounted, and its outline and highlight show
 * the opposite.
 */
#include "games/sensor/PumpModel.h"

#include "games/sensor/GameCerpadlo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::PumpModel, "PumpModel")

void PumpModel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("model", &PumpModel::model);
  f.Add("parts", &PumpModel::parts);
  f.Add("places", &PumpModel::places);
}

GameCerpadlo* PumpModel::Game() {
  if (!game) game = Engine::FindObjectOfType<GameCerpadlo>();
  return game.Get();
}

const Engine::GameObject* PumpModel::Named(const std::vector<Engine::Ref<Engine::GameObject>>& objects,
                                           const std::string& name) const {
  for (const auto& o : objects)
    if (o && o->Name() == name) return o.Get();
  return nullptr;
}

void PumpModel::LateUpdate() {
  GameCerpadlo* task = Game();
  if (!task || !task->cerpadlo) return;
  // The lookup repeats until a piece is found, and the parts are handed over only at that moment.
  if (!piece) {
    piece = task->cerpadlo->GetComponentInChildren<DraggablePart>(true);
    if (piece) piece->objects = parts;
  }
  const bool shown = task->cerpadlo->ActiveInHierarchy();
  if (model && model->ActiveSelf() != shown) model->SetActive(shown);
  for (const auto& place : places) {
    const Engine::GameObject* part = place ? Named(parts, place->Name()) : nullptr;
    // Equal flags mean the outline is out of step: with both inactive the place is switched on,
    // with both active it is switched off.
    if (part && place->ActiveSelf() == part->ActiveSelf()) place->SetActive(!part->ActiveSelf());
  }
  if (shown && piece) FollowPlaces(*piece);
}

void PumpModel::FollowPlaces(const DraggablePart& draggable) const {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  for (const auto& target : draggable.targets) {
    if (!target) continue;
    Engine::GameObject& rect = target->gameObject();
    const Engine::GameObject* place = Named(places, rect.Name());
    if (!place) continue;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(place->transform().Position());
    // A point at or behind the camera plane has no usable screen position, so the target stays
    // where it was.
    if (screen.z <= 0) continue;
    // Only x and y follow the projection; the target keeps its own depth.
    rect.transform().SetPosition({screen.x, screen.y, rect.transform().Position().z});
    const Engine::GameObject* part = Named(parts, rect.Name());
    if (auto* highlight = rect.GetComponent<Engine::Image>(); highlight && part)
      highlight->SetEnabled(!part->ActiveSelf());
  }
}

}  // namespace Game
