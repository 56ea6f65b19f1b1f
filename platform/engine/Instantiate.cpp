/*
 * Clones an object with its components and descendants in two passes. CloneTree builds the new
 * objects and components and records each original with its counterpart, in ctx for remapping
 * references and in pairs for copying; Clone then copies the fields pair by pair. The second pass
 * has to wait for the whole tree, since a field may refer to an object that is created later. The
 * lifecycle is suspended meanwhile, and the clone is activated only once it is complete.
 */
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine {

GameObject* World::CloneTree(const GameObject& original, Transform* parent, CloneContext& ctx,
                             std::vector<std::pair<const Component*, Component*>>& pairs) {
  // Looked up by the dynamic type so that a registered Transform subclass is kept; an unregistered
  // one falls back to a plain Transform.
  const ComponentType* transformType = ComponentRegistry::Find(std::type_index(typeid(original.transform())));
  auto transform = transformType ? transformType->create() : std::make_unique<Transform>();
  GameObject* clone =
      NewObject(original.Name(), parent, std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())));
  clone->activeSelf = original.activeSelf;
  // A parent is cloned before its children, so its flag is already set when theirs are worked out
  // here.
  clone->activeInHierarchy = clone->activeSelf && (!parent || parent->gameObject().ActiveInHierarchy());
  clone->layer = original.layer;
  clone->tag = original.tag;
  ctx.Map(&original, clone);
  ctx.Map(&original.transform(), &clone->transform());
  pairs.emplace_back(&original.transform(), &clone->transform());
  for (const auto& component : original.Components()) {
    // The transform is skipped because NewObject has already been given one.
    if (!component || !component->Alive() || component.get() == &original.transform()) continue;
    const ComponentType* type = ComponentRegistry::Find(std::type_index(typeid(*component)));
    if (!type) {
      Log::Error(std::string("Cannot clone a component of an unregistered type: ") + typeid(*component).name());
      continue;
    }
    Component* copy = clone->Attach(type->create());
    ctx.Map(component.get(), copy);
    pairs.emplace_back(component.get(), copy);
  }
  for (Transform* child : original.transform().Children())
    CloneTree(child->gameObject(), &clone->transform(), ctx, pairs);
  return clone;
}

GameObject* World::Clone(const GameObject& original, Transform* parent, const Vector3* position,
                         const Quaternion* rotation) {
  CloneContext ctx;
  std::vector<std::pair<const Component*, Component*>> pairs;
  SuspendLifecycle();
  GameObject* clone = CloneTree(original, parent, ctx, pairs);
  for (auto& [from, to] : pairs)
    if (const ComponentType* type = ComponentRegistry::Find(std::type_index(typeid(*from))))
      CopyFields(type->fields, *from, *to, ctx);
  // Comes after the field copy, which would otherwise write the template's placement over it.
  if (position) clone->transform().SetPosition(*position);
  if (rotation) clone->transform().SetRotation(*rotation);
  ResumeLifecycle();
  if (!lifecycleSuspended) Activate(*clone);  // else the builder of the hierarchy activates it
  return clone;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original || !original->Alive()) {
    Log::Error("Instantiate: the object to clone is none");
    return nullptr;
  }
  return World::Current().Clone(*original, parent);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  if (!original || !original->Alive()) {
    Log::Error("Instantiate: the object to clone is none");
    return nullptr;
  }
  return World::Current().Clone(*original, parent, &position, &rotation);
}

}  // namespace Engine
