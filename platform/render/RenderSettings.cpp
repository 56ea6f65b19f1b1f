/*
 * Holds the scene's look in one struct per world and gives access to it. The static getters and
 * setters all go through Current, so they act on the world that is current at the call. A
 * SceneRenderSettings component carries its own copy of the struct, filled from content, and
 * writes it over the world's when it awakes.
 */
#include "platform/render/RenderSettings.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::SceneRenderSettings, "SceneRenderSettings")

void RenderSettingsData::DeclareFields(FieldListT<RenderSettingsData>& f) {
  f.Add("skybox", &RenderSettingsData::skybox);
  f.Add("skyColor", &RenderSettingsData::skyColor);
  f.Add("horizonColor", &RenderSettingsData::horizonColor);
  f.Add("groundColor", &RenderSettingsData::groundColor);
  f.Add("ambientColor", &RenderSettingsData::ambientColor);
  f.Add("fog", &RenderSettingsData::fog);
  f.Add("fogColor", &RenderSettingsData::fogColor);
  f.Add("fogStartDistance", &RenderSettingsData::fogStartDistance);
  f.Add("fogEndDistance", &RenderSettingsData::fogEndDistance);
  f.Add("customReflection", &RenderSettingsData::customReflection);
}

// Returns the live struct, so writing through the reference changes the world's settings at once.
// The fog values have no accessors of their own and are reached this way.
RenderSettingsData& RenderSettings::Current() { return World::Current().Subsystem<RenderSettingsData>(); }

const std::shared_ptr<Material>& RenderSettings::Skybox() { return Current().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Current().skybox = std::move(material); }
const Color& RenderSettings::SkyColor() { return Current().skyColor; }
void RenderSettings::SetSkyColor(const Color& color) { Current().skyColor = color; }
const Color& RenderSettings::HorizonColor() { return Current().horizonColor; }
void RenderSettings::SetHorizonColor(const Color& color) { Current().horizonColor = color; }
const Color& RenderSettings::GroundColor() { return Current().groundColor; }
void RenderSettings::SetGroundColor(const Color& color) { Current().groundColor = color; }
const Color& RenderSettings::AmbientColor() { return Current().ambientColor; }
void RenderSettings::SetAmbientColor(const Color& color) { Current().ambientColor = color; }
const std::shared_ptr<Texture>& RenderSettings::CustomReflection() { return Current().customReflection; }
void RenderSettings::SetCustomReflection(std::shared_ptr<Texture> texture) {
  Current().customReflection = std::move(texture);
}

void SceneRenderSettings::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("settings", &SceneRenderSettings::settings);
}

// Copies the whole struct, so fields left out of the content also overwrite earlier values, and of
// several such components the last to awake wins. Later changes to the member do not reach the
// world.
void SceneRenderSettings::Awake() { RenderSettings::Current() = settings; }

}  // namespace Engine
