/*
 * Loads materials from resource files or inline JSON through one list of fields. Load goes through
 * the asset loader, ReadResource parses a file and supplies a missing name, and FromJson builds a
 * new material from inline data.
 */
#include "platform/render/Material.h"

#include "platform/render/AssetCache.h"
#include "platform/render/EnumNames.h"

PROUD_DEFINE_ENUM_CODEC(Engine::ShaderKind, {"Unlit", Engine::ShaderKind::Unlit}, {"Lit", Engine::ShaderKind::Lit},
                        {"Transparent", Engine::ShaderKind::Transparent}, {"Line", Engine::ShaderKind::Line},
                        {"Particle", Engine::ShaderKind::Particle}, {"Skybox", Engine::ShaderKind::Skybox})
PROUD_DEFINE_ASSET_CODEC(Engine::Material)

namespace Engine {

void Material::DeclareFields(FieldListT<Material>& f) {
  f.Add("name", &Material::name);
  f.Add("shader", &Material::shader);
  f.Add("color", &Material::color);
  f.Add("texture", &Material::mainTexture);
}

std::shared_ptr<Material> Material::Load(const std::string& path) { return LoadAsset<Material>(path); }

std::shared_ptr<Material> Material::ReadResource(const std::string& path, std::string& error) {
  auto material = ReadJsonAsset<Material>(path, error);
  // An explicit name in the file is kept; only an empty one is replaced by the name from the path.
  if (material && material->name.empty()) material->name = AssetNameOf(path);
  return material;
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& json, LoadContext& ctx) {
  auto material = std::make_shared<Material>();
  // On failure the partly filled material is dropped and the caller gets null.
  if (!FieldCodec<Material>::Load(json, *material, ctx)) return nullptr;
  return material;
}

}  // namespace Engine
