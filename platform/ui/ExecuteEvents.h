#pragma once
// Delivery of UI events to handler components. A handler is live when its component has
// been enabled and is active and enabled now.
#include <vector>

#include "platform/engine/GameObject.h"

namespace Engine::ExecuteEvents {

template <class Handler>
std::vector<Ref<Component>> LiveHandlers(const GameObject& object) {
  std::vector<Ref<Component>> out;
  for (const auto& c : object.Components())
    if (c && c->IsLive() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) out.emplace_back(c.get());
  return out;
}

// Calls `call(handler)` for every live Handler on the object, in component order; false when
// there is none.
template <class Handler, class Call>
bool Execute(GameObject* object, Call&& call) {
  if (!object || !object->Alive()) return false;
  const auto handlers = LiveHandlers<Handler>(*object);
  for (const auto& ref : handlers)
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
  return !handlers.empty();
}

// The object itself or its nearest ancestor that has a live Handler.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
  for (Transform* t = object && object->Alive() ? &object->transform() : nullptr; t; t = t->Parent())
    if (!LiveHandlers<Handler>(t->gameObject()).empty()) return &t->gameObject();
  return nullptr;
}

// Executes on the nearest object with a handler; returns that object (none when nothing
// handles the event).
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
  GameObject* target = GetEventHandler<Handler>(object);
  if (target) Execute<Handler>(target, call);
  return target;
}

}  // namespace Engine::ExecuteEvents
