#pragma once
// Every component type that content files name or templates clone is registered once, with
// its content name, a factory and its serialized fields:
//
//   PROUD_REGISTER_COMPONENT(Game::MainScreen, "MainScreen")
//
// in the type's .cpp file. The content name is the class name without namespace.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Fields.h"

namespace Engine {

class Transform;

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  FieldList fields;
  bool isTransform = false;
};

class ComponentRegistry {
 public:
  static void Register(ComponentType type);
  static const ComponentType* Find(const std::string& name);
  static const ComponentType* Find(std::type_index type);
  template <class T>
  static const ComponentType* Of() { return Find(std::type_index(typeid(T))); }
};

template <class T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name) {
    ComponentType type;
    type.name = name;
    type.type = std::type_index(typeid(T));
    type.create = [] { return std::make_unique<T>(); };
    T::DeclareFields(type.fields);
    type.isTransform = std::is_base_of_v<Transform, T>;
    ComponentRegistry::Register(std::move(type));
  }
};

}  // namespace Engine

#define PROUD_REGISTRAR_CONCAT2(a, b) a##b
#define PROUD_REGISTRAR_CONCAT(a, b) PROUD_REGISTRAR_CONCAT2(a, b)
#define PROUD_REGISTER_COMPONENT(Type, Name) \
  static const ::Engine::ComponentRegistrar<Type> PROUD_REGISTRAR_CONCAT(proudRegistrar_, __LINE__)(Name);
