#pragma once
// Template members of GameObject and Component.
#include "platform/engine/Transform.h"

namespace Engine {

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  static_assert(!std::is_base_of_v<Transform, T>, "use GameObject::CreateWith for transforms");
  return static_cast<T*>(Attach(std::make_unique<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components)
    if (c && c->Alive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components)
    if (c && c->Alive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void GameObject::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy) return;
  for (const auto& c : components) {
    if (!c || !c->Alive()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (Transform* child : transformComponent->Children()) {
    child->gameObject().Collect(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  Collect(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  Collect(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transformComponent; t; t = t->Parent()) {
    const GameObject& o = t->gameObject();
    if (!includeInactive && !o.ActiveInHierarchy()) continue;
    if (T* found = o.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class TransformType>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
  return CreateObject(std::move(name), parent, std::make_unique<TransformType>());
}

template <class T>
T* Component::GetComponent() const {
  return owner->GetComponent<T>();
}

template <class T>
T* Instantiate(const T* originalComponent, Transform* parent) {
  const GameObject& source = originalComponent->gameObject();
  GameObject* clone = Instantiate(&source, parent);
  // The clone's counterpart is the component at the same index.
  const auto& from = source.Components();
  for (std::size_t i = 0; i < from.size(); ++i)
    if (from[i].get() == originalComponent) return static_cast<T*>(clone->Components()[i].get());
  return nullptr;
}

}  // namespace Engine
