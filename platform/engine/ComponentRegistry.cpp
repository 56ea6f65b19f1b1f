/*
 * Keeps one table of component types by content name and a second by C++ type, filled as the
 * static registrars run and read through the two Find overloads.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "platform/engine/Log.h"

namespace Engine {
namespace {
struct Registry {
  std::map<std::string, ComponentType> byName;
  std::unordered_map<std::type_index, const ComponentType*> byType;
};
// A function-local static, so the tables exist whichever source file's registrar runs first.
Registry& Instance() {
  static Registry r;
  return r;
}
}  // namespace

void ComponentRegistry::Register(ComponentType type) {
  auto& r = Instance();
  if (r.byName.count(type.name)) {
    Log::Error("Component type registered twice: " + type.name);
    return;
  }
  const std::string name = type.name;
  const auto index = type.type;
  // The second table points at the map's own element, whose address stays put as more types are
  // added.
  auto& stored = r.byName.emplace(name, std::move(type)).first->second;
  r.byType[index] = &stored;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
  auto& r = Instance();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
  auto& r = Instance();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

}  // namespace Engine
