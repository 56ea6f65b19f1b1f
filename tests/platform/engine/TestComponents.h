/*
 * Wired combines the kinds of field a component can declare here: references, lists of references
 * and of structs, and plain values. Only members named in DeclareFields take part.
 */
#pragma once
// Registered component types that the engine tests load from files and clone.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Types.h"

namespace EngineTests {

// Not a component, so it has its own typed field list and exists only as an element inside Wired.
struct Setup {
  std::string title;
  Engine::Ref<Engine::Transform> target;
  static void DeclareFields(Engine::FieldListT<Setup>& f);
};

class Wired : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> inside;
  Engine::Ref<Engine::GameObject> outside;
  Engine::Ref<Wired> partner;
  std::vector<Engine::Ref<Engine::Transform>> items;
  std::vector<Setup> setups;
  int count = 0;
  float speed = 1;
  std::string label;
  Engine::Color tint;
  Engine::Vector3 offset{0, 0, 0};
  int awakeCalls = 0;   // not serialized
  void Awake() override { ++awakeCalls; }
  static void DeclareFields(Engine::FieldList& f);
};

}  // namespace EngineTests
