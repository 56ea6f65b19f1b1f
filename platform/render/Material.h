#pragma once
// How a surface is drawn: a shader kind, a colour and an optional texture. Renderers hold
// shared materials, so changing one changes every renderer that uses it.
//
// In content a material is a resource path ("Materials/Steel": resources/Materials/Steel.json)
// or inline data, both of the form
//   {"name": "Steel", "shader": "Lit", "color": "#8a9199", "texture": "Textures/Steel"}
// A resource's name defaults to the last part of its path.
#include <memory>
#include <string>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/math/Types.h"
#include "platform/render/Texture.h"

namespace Engine {

template <class Owner>
class FieldListT;

enum class ShaderKind {
  Unlit,        // colour x texture, no lighting
  Lit,          // lit by the scene's lights and ambient colour
  Transparent,  // unlit, blended by alpha
  Line,         // line renderers: unlit, blended
  Particle,     // particle billboards: additive-looking, blended
  Skybox,       // the sky: colour x texture behind everything
};

class Material {
 public:
  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  Color color = Color::White();
  std::shared_ptr<Texture> mainTexture;  // none: colour only

  static void DeclareFields(FieldListT<Material>& fields);
  static std::shared_ptr<Material> Load(const std::string& path);
  static std::shared_ptr<Material> ReadResource(const std::string& path, std::string& error);
  static std::shared_ptr<Material> FromJson(const nlohmann::json& json, LoadContext& ctx);
};

}  // namespace Engine

PROUD_DECLARE_FIELD_CODEC(Engine::ShaderKind)
PROUD_DECLARE_FIELD_CODEC(std::shared_ptr<Engine::Material>)
