/*
 * Maps names to factories; registering a name again replaces its factory, and each Create call
 * runs it anew.
 */
#include "platform/render/StateMachineBehaviour.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, StateMachineBehaviour::Factory>& Factories() {
  // Built on first use, so registrars running during static initialization find it ready.
  static std::map<std::string, StateMachineBehaviour::Factory> factories;
  return factories;
}
}  // namespace

void StateMachineBehaviour::Register(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

}  // namespace Engine
