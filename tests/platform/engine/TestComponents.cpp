/*
 * Ties the members of the test types to the names they have in files and registers Wired under its
 * own name, so that loading can create it.
 */
#include "TestComponents.h"

#include "platform/engine/ComponentRegistry.h"

namespace EngineTests {

void Setup::DeclareFields(Engine::FieldListT<Setup>& f) {
  f.Add("title", &Setup::title);
  f.Add("target", &Setup::target);
}

void Wired::DeclareFields(Engine::FieldList& f) {
  // The base class adds its own fields, which would otherwise be missing from Wired.
  Component::DeclareFields(f);
  f.Add("inside", &Wired::inside);
  f.Add("outside", &Wired::outside);
  f.Add("partner", &Wired::partner);
  f.Add("items", &Wired::items);
  f.Add("setups", &Wired::setups);
  f.Add("count", &Wired::count);
  f.Add("speed", &Wired::speed);
  f.Add("label", &Wired::label);
  f.Add("tint", &Wired::tint);
  f.Add("offset", &Wired::offset);
}

PROUD_REGISTER_COMPONENT(EngineTests::Wired, "Wired")

}  // namespace EngineTests
