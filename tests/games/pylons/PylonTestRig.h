#pragma once
// Hand-built pylons for the wiring tests: objects named like a model's link points.
#include <initializer_list>
#include <string>

#include "games/pylons/Pylon.h"
#include "games/pylons/PylonGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace PylonTesting {

// A child named name below parent at a local position.
inline Engine::Transform* Child(Engine::Transform& parent, const std::string& name,
                                const Engine::Vector3& position = {0, 0, 0}) {
  Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(position);
  return &object->transform();
}

// A pylon below parent (a root when none) at position, with link points by name, each at its
// own height so that the ends of a wire tell which points were joined.
inline Game::Pylons::Pylon* MakePylon(const std::string& name, Engine::Transform* parent, const Engine::Vector3& position,
                                      std::initializer_list<const char*> links = {}) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->transform().SetLocalPosition(position);
  float height = 10.0f;
  for (const char* link : links) Child(object->transform(), link, {0, height++, 0});
  return object->AddComponent<Game::Pylons::Pylon>();
}

}  // namespace PylonTesting
