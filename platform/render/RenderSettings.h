#pragma once
// Scene-wide look of the current world: the sky (a skybox material, or without one a vertical
// gradient of three colours), the ambient light colour, distance fog (the colour mixed in
// linearly from fogStartDistance to fully at fogEndDistance from the camera; a fog colour of
// the horizon colour lets the far ground meet the sky without an edge) and the reflection
// texture of shiny materials. Scenes author them with a SceneRenderSettings component; they stay as they are
// until something sets them again (loading a scene does not reset them).
#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Types.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Engine {

struct RenderSettingsData {
  std::shared_ptr<Material> skybox;
  Color skyColor{0.36f, 0.55f, 0.80f, 1.0f};      // gradient top
  Color horizonColor{0.75f, 0.84f, 0.92f, 1.0f};  // gradient middle
  Color groundColor{0.35f, 0.33f, 0.30f, 1.0f};   // gradient bottom
  Color ambientColor{0.4f, 0.4f, 0.4f, 1.0f};
  bool fog = false;
  Color fogColor{0.75f, 0.84f, 0.92f, 1.0f};
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  std::shared_ptr<Texture> customReflection;
  static void DeclareFields(FieldListT<RenderSettingsData>& fields);
};

class RenderSettings {
 public:
  static const std::shared_ptr<Material>& Skybox();
  static void SetSkybox(std::shared_ptr<Material> material);
  static const Color& SkyColor();
  static void SetSkyColor(const Color& color);
  static const Color& HorizonColor();
  static void SetHorizonColor(const Color& color);
  static const Color& GroundColor();
  static void SetGroundColor(const Color& color);
  static const Color& AmbientColor();
  static void SetAmbientColor(const Color& color);
  static const std::shared_ptr<Texture>& CustomReflection();
  static void SetCustomReflection(std::shared_ptr<Texture> texture);
  // All of them at once.
  static RenderSettingsData& Current();
};

// At creation it replaces the render settings with its own (unset ones take the defaults):
// {"type": "SceneRenderSettings", "settings": {"skybox": "Materials/Sky", "ambientColor": "#667080"}}.
class SceneRenderSettings : public Component {
 public:
  RenderSettingsData settings;
  void Awake() override;
  static void DeclareFields(FieldList& fields);
};

}  // namespace Engine
