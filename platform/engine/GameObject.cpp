/*
 * Builds scene objects, holds their components and passes named messages to them, leaving
 * creation, activation and destruction to the World. The transform enters through InstallTransform
 * at the front of the component list, and other components are appended by Attach. Messages reach
 * handlers through Deliver, on the object alone, up its parents or down its children, and inactive
 * objects receive none.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string objectName) : ownerWorld(&world), name(std::move(objectName)) {}

// Slots are emptied in place, so the list keeps its size while component destructors run.
GameObject::~GameObject() {
  // Components go first (they may still look at their object), the transform last.
  for (auto it = components.rbegin(); it != components.rend(); ++it) it->reset();
}

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
  return CreateObject(std::move(objectName), parent, std::make_unique<Transform>());
}

// Taking the transform as a parameter lets a caller supply a derived kind, while Create passes a
// plain one.
GameObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  return World::Current().NewObject(std::move(name), parent, std::move(transform));
}

// Read from the topmost object, so a child answers with its root's handle whatever its own field
// holds.
int GameObject::SceneHandle() const {
  const Transform* root = transformComponent;
  while (root->Parent()) root = root->Parent();
  return root->gameObject().sceneHandle;
}

void GameObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  ownerWorld->RefreshActivation(*this);
}

void GameObject::InstallTransform(std::unique_ptr<Transform> t) {
  t->owner = this;
  // Taken before the move below empties t; the component list is the owner.
  transformComponent = t.get();
  components.insert(components.begin(), std::move(t));
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  Component* raw = component.get();
  components.push_back(std::move(component));
  // Comes last, so the component already has its owner and its place in the list when the World
  // learns of it.
  ownerWorld->OnComponentAdded(*raw);
  return raw;
}

Component* GameObject::AddComponent(const ComponentType& type) {
  if (type.isTransform) {
    Log::Error("A transform cannot be added as a component: " + type.name);
    return nullptr;
  }
  return Attach(type.create());
}

namespace {

void Deliver(const GameObject& object, std::string_view message, const std::any& argument) {
  // Handlers may add components: iterate by index over the count at the start.
  const auto count = object.Components().size();
  // The list is indexed afresh each round because adding a component may move its storage. Both
  // Alive checks are repeated because a handler may destroy the object or a component further on.
  for (std::size_t i = 0; i < count && object.Alive(); ++i) {
    Component* c = object.Components()[i].get();
    if (c && c->Alive()) c->HandleMessage(message, argument);
  }
}

// Parents hear the message before their children, and an inactive object ends the descent for
// everything below it.
void Broadcast(const GameObject& object, std::string_view message, const std::any& argument) {
  if (!object.ActiveInHierarchy()) return;
  Deliver(object, message, argument);
  const auto children = object.transform().Children();
  for (Transform* child : children) {
    Ref<Transform> alive(child);
    if (alive) Broadcast(child->gameObject(), message, argument);
  }
}

}  // namespace

void GameObject::SendMessage(std::string_view message, const std::any& argument) const {
  if (activeInHierarchy) Deliver(*this, message, argument);
}

void GameObject::SendMessageUpwards(std::string_view message, const std::any& argument) const {
  std::vector<Ref<Transform>> chain;
  // The chain is collected before the first delivery, so a handler that reparents something does
  // not change who is visited. An inactive object is skipped without ending the walk: a
  // switched-off child under an active parent gets nothing, yet the parent still does.
  for (Transform* t = transformComponent; t; t = t->Parent()) chain.emplace_back(t);
  for (auto& t : chain)
    if (t && t->gameObject().ActiveInHierarchy()) Deliver(t->gameObject(), message, argument);
}

void GameObject::BroadcastMessage(std::string_view message, const std::any& argument) const {
  Broadcast(*this, message, argument);
}

void Destroy(GameObject* object) {
  if (object && object->Alive()) object->world().RequestDestroy(*object);
}

void Destroy(Component* component) {
  if (component && component->Alive()) component->gameObject().world().RequestDestroy(*component);
}

// Calls DestroyNow where Destroy only files a request with the World; null is ignored in both.
void DestroyImmediate(GameObject* object) {
  if (object && object->Alive()) object->world().DestroyNow(*object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object && object->Alive()) object->world().MarkSurviving(*object);
}

}  // namespace Engine
