#pragma once
// A light of the scene: directional (along its transform's forward, like the sun) or point
// (from its position, fading out at its range). The renderer backend lights Lit materials
// with every enabled light on an active object.
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/math/Types.h"

namespace Engine {

enum class LightType { Directional, Point };

// In content the kind is the field "lightType" ("Directional" or "Point").
class Light : public Component {
 public:
  LightType Type() const { return type; }
  void SetType(LightType value) { type = value; }
  const Engine::Color& Color() const { return color; }
  void SetColor(const Engine::Color& value) { color = value; }
  float Intensity() const { return intensity; }
  void SetIntensity(float value) { intensity = value; }
  // Point lights only: the distance at which the light has faded out.
  float Range() const { return range; }
  void SetRange(float value) { range = value; }
  bool Shadows() const { return shadows; }
  void SetShadows(bool value) { shadows = value; }

  static void DeclareFields(FieldList& fields);

 private:
  LightType type = LightType::Directional;
  Engine::Color color = Engine::Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
  bool shadows = false;
};

}  // namespace Engine

PROUD_DECLARE_FIELD_CODEC(Engine::LightType)
