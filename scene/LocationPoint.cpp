/*
 * Registers the location point and binds its scene data, which the point's label later reads to
 * choose its colour, panel side and line length, to test whether it is in sight, and to answer a
 * tap.
 */
#include "scene/LocationPoint.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "scene/CameraSetup.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::LocationPoint, "LocationPoint")

void LocationPoint::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("title", &LocationPoint::title);
  f.Add("direction", &LocationPoint::direction);
  f.Add("length", &LocationPoint::length);
  f.Add("cameraSetup", &LocationPoint::cameraSetup);
  f.Add("filterCaption", &LocationPoint::filterCaption);
  f.Add("excludeColliders", &LocationPoint::excludeColliders);
}

}  // namespace Game
