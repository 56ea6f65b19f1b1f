/*
 * Registers the light component under the content name "Light" and ties its private members to
 * content keys, with the two light kinds read and written as the strings "Directional" and
 * "Point".
 */
#include "platform/render/Light.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/EnumNames.h"

PROUD_DEFINE_ENUM_CODEC(Engine::LightType, {"Directional", Engine::LightType::Directional},
                        {"Point", Engine::LightType::Point})

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Light, "Light")

void Light::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("lightType", &Light::type);
  f.Add("color", &Light::color);
  f.Add("intensity", &Light::intensity);
  f.Add("range", &Light::range);
  f.Add("shadows", &Light::shadows);
}

}  // namespace Engine
