#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the ordered
// list of its children (sibling order is draw order for UI: the last child is on top).
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Types.h"

namespace Engine {

class Transform : public Component {
 public:
  Transform() = default;

  Transform* Parent() const { return parent; }
  // worldPositionStays: keep the world pose (true) or the local placement (false).
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* Root();
  int ChildCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }
  const std::vector<Transform*>& Children() const { return children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parentChildren().size()) - 1); }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;

  const Vector3& LocalPosition() const { return localPosition; }
  void SetLocalPosition(const Vector3& value);
  const Quaternion& LocalRotation() const { return localRotation; }
  void SetLocalRotation(const Quaternion& value);
  const Vector3& LocalScale() const { return localScale; }
  void SetLocalScale(const Vector3& value);

  Vector3 Position() const;
  void SetPosition(const Vector3& value);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& value);
  Vector3 LossyScale() const;
  // Euler angles in degrees, each read back in [0, 360).
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  // Turns so that forward points at the target, with up as close to worldUp as possible.
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));
  void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
  void Translate(const Vector3& offset, bool relativeToSelf = true);

  Matrix4x4 LocalMatrix() const;
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;     // rotation and scale
  Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
  Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
  Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }

  // Set by every change of the placement; the engine never clears it.
  bool HasChanged() const { return hasChanged; }
  void SetHasChanged(bool value) { hasChanged = value; }

  static void DeclareFields(FieldList& fields);

 protected:
  // Called after the local placement changed (subclasses keep derived state up to date).
  virtual void OnLocalChanged() {}
  void MarkChanged();

 private:
  friend class GameObject;
  friend class World;
  const std::vector<Transform*>& parentChildren() const;
  void Detach();

  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation = IdentityRotation();
  Vector3 localScale{1, 1, 1};
  Transform* parent = nullptr;
  std::vector<Transform*> children;
  bool hasChanged = true;
};

}  // namespace Engine
