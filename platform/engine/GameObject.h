#pragma once
// A node of the scene graph: name, active flag, layer, tag, transform and components.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Engine {

class Transform;
class World;
struct ComponentType;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject : public Object {
 public:
  // A new active object at the origin, as a root of the active scene (or under `parent`,
  // keeping its local placement). The transform type may be Transform or a subclass.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  template <class TransformType>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

  ~GameObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool CompareTag(std::string_view value) const { return tag == value; }

  Transform& transform() const { return *transformComponent; }
  World& world() const { return *ownerWorld; }
  int SceneHandle() const;
  // Templates loaded from content are assets: they never run and are never found.
  bool IsAsset() const { return asset; }
  bool DestroyRequested() const { return destroyRequested; }

  template <class T>
  T* AddComponent();
  Component* AddComponent(const ComponentType& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then descendants depth-first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self, then the nearest ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Named messages: to this object, to it and its ancestors, or to it and its descendants
  // (active objects only). Every handler of that name on each reached component runs.
  void SendMessage(std::string_view message, const std::any& argument = {}) const;
  void SendMessageUpwards(std::string_view message, const std::any& argument = {}) const;
  void BroadcastMessage(std::string_view message, const std::any& argument = {}) const;

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);
  void InstallTransform(std::unique_ptr<Transform> t);
  Component* Attach(std::unique_ptr<Component> component);
  template <class T>
  void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World* ownerWorld;
  std::string name;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool asset = false;
  bool destroyRequested = false;
  int layer = 0;
  std::string tag = "Untagged";
  int sceneHandle = 0;
  long long sequence = 0;
  std::size_t slot = 0;  // index in the world's object list
  Transform* transformComponent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
};

// A new object in the current world with the given transform (GameObject::CreateWith).
GameObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

// Destruction is carried out at the end of the frame; until then the object is still found.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys at once (children included); references read as none immediately.
void DestroyImmediate(GameObject* object);
// The object (a root, or the root above it) survives single-mode scene loads.
void DontDestroyOnLoad(GameObject* object);
// Clones the hierarchy under `parent` (keeping the template's local placement) or as a root
// of the active scene; the clone has the template's name, and every reference that pointed
// inside the template points to the clone's counterpart.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// At a world position and rotation, under `parent` or as a root.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr);

}  // namespace Engine

#include "platform/engine/GameObject.inl"
