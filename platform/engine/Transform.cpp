/*
 * Keeps the scene hierarchy and converts placements between local and world space. Only the local
 * position, rotation and scale are stored; world values are worked out through the parent chain on
 * each call, and the world setters convert back to local values and end in MarkChanged(). A
 * transform in the hierarchy sits in one ordered list, its parent's children or its scene's roots,
 * and reparenting must keep that list and the parent pointer in step.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/math/Rotation.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Transform, "Transform")

void Transform::DeclareFields(FieldList& fields) {
  fields.Add("position", &Transform::localPosition);
  fields.Add("rotation", &Transform::localRotation);
  fields.Add("scale", &Transform::localScale);
}

const std::vector<Transform*>& Transform::parentChildren() const {
  if (parent) return parent->children;
  return gameObject().world().RootsOf(gameObject().SceneHandle());
}

// Leaves the parent pointer as it was. The caller has to set it afterwards, since it decides which
// list this transform is looked for in.
void Transform::Detach() {
  auto& list = parent ? parent->children : gameObject().world().RootsOf(gameObject().SceneHandle());
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent) return;
  // The walk starts at newParent itself, so making a transform its own parent is refused as well.
  for (Transform* p = newParent; p; p = p->parent)
    if (p == this) return;  // would make a cycle

  // The world pose depends on the old parent chain, so it has to be read before Detach() and the
  // new pointer.
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();
  GameObject& object = gameObject();
  const int scene = object.SceneHandle();
  Transform* oldParent = parent;

  Detach();
  parent = newParent;
  if (parent) {
    parent->children.push_back(this);
  } else {
    object.sceneHandle = scene;
    object.world().RootsOf(scene).push_back(this);
  }
  // Solves for the local values that give the old pose under the new parent. With an unrotated
  // parent at x = 10 and scale 2, a child at world x = 14 and scale 1 gets local x = 2 and scale
  // 0.5.
  if (worldPositionStays) {
    const Quaternion parentRotation = parent ? parent->Rotation() : IdentityRotation();
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1, 1, 1);
    localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation = glm::inverse(parentRotation) * worldRotation;
    localScale = worldScale / parentScale;
  }
  MarkChanged();
  // Activation is settled first, so the callbacks below already see whether the object is active
  // under its new parent.
  object.world().RefreshActivation(object);
  for (auto& c : object.Components())
    if (c && c->Alive()) c->OnTransformParentChanged();
  for (Transform* changed : {oldParent, parent}) {
    if (!changed) continue;
    for (auto& c : changed->gameObject().Components())
      if (c && c->Alive()) c->OnTransformChildrenChanged();
  }
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent) t = t->parent;
  return t;
}

int Transform::GetSiblingIndex() const {
  const auto& list = parentChildren();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = const_cast<std::vector<Transform*>&>(parentChildren());
  // The index counts places in the list without this transform. For A, B, C, moving A to 2 leaves
  // B, C and inserts at the end; an index of 5 is clamped to the same 2.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  if (parent)
    for (auto& c : parent->gameObject().Components())
      if (c && c->Alive()) c->OnTransformChildrenChanged();
}

// Descends one name per turn, taking the first child that matches and never going back to a later
// one of the same name. An empty path gives this transform, a missing name gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children)
      if (child->gameObject().Name() == part) {
        next = child;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent)
    if (t == ancestor) return true;
  return false;
}

void Transform::MarkChanged() {
  hasChanged = true;
  OnLocalChanged();
}

void Transform::SetLocalPosition(const Vector3& value) {
  localPosition = value;
  MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& value) {
  localRotation = value;
  MarkChanged();
}
void Transform::SetLocalScale(const Vector3& value) {
  localScale = value;
  MarkChanged();
}

Matrix4x4 Transform::LocalMatrix() const {
  // Built as translation * rotation * scale, so a point is scaled first and moved last: with x = 1
  // and scale 2, an unrotated point at 3 lands on 7.
  Matrix4x4 m = glm::translate(Matrix4x4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::Position() const {
  return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& value) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Transform::SetRotation(const Quaternion& value) {
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vector3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

Vector3 Transform::EulerAngles() const { return Engine::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
Vector3 Transform::LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  SetRotation(LookRotation(target - Position(), worldUp));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
  const Quaternion turn = Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeToSelf) SetLocalRotation(localRotation * turn);
  else SetRotation(turn * Rotation());
}

void Transform::Translate(const Vector3& offset, bool relativeToSelf) {
  // TransformDirection() leaves out scale, so a relative offset keeps its length in world units.
  SetPosition(Position() + (relativeToSelf ? TransformDirection(offset) : offset));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const {
  // With w = 0 the matrix's translation drops out; points use w = 1 to keep it.
  return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f));
}

}  // namespace Engine
