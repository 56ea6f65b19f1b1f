// Desktop and browser builds swap the scene's materials for their desktop namesakes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scene/MaterialSwitcher.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Material;

// Runs the material switcher against a renderer with two named materials and compares its slots by
// pointer, so two materials called "Teren" still count as different. The fixture builds a fresh
// world per platform, and the desktop or mobile list then supplies replacements matched by name. A
// slot whose name is in neither list, here "Voda", must come through untouched.
std::shared_ptr<Material> Named(const std::string& name, Engine::Color color) {
  auto material = std::make_shared<Material>();
  material->name = name;
  material->color = color;
  return material;
}

class MaterialSwitcherTest : public TestSupport::EngineTest {
 protected:
  // A renderer with "Teren" and "Voda", and a switcher with a desktop "Teren" and a mobile one.
  Engine::MeshRenderer* Scene(Engine::RuntimePlatform kind) {
    Engine::PlatformConfig config;
    config.kind = kind;
    MakeWorld(config);
    auto* renderer = Engine::GameObject::Create("Teren")->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({terrain, water});
    auto* holder = Engine::GameObject::Create("Materials");
    // The holder stays inactive while the switcher is added and its lists are filled, so the
    // switch made on activation already finds them. On an active object the component would start
    // with empty lists and have nothing to swap in.
    holder->SetActive(false);
    auto* switcher = holder->AddComponent<Game::MaterialSwitcher>();
    switcher->desktopMaterials = {desktopTerrain};
    switcher->mobileMaterials = {terrain};
    holder->SetActive(true);
    return renderer;
  }

  std::shared_ptr<Material> terrain = Named("Teren", Engine::Color(0, 1, 0, 1));
  std::shared_ptr<Material> water = Named("Voda", Engine::Color(0, 0, 1, 1));
  std::shared_ptr<Material> desktopTerrain = Named("Teren", Engine::Color(0.2f, 0.8f, 0.2f, 1));
};

TEST_F(MaterialSwitcherTest, DesktopAndBrowserBuildsTakeTheDesktopNamesakesAtCreation) {
  struct Case {
    Engine::RuntimePlatform kind;
    bool desktop;
  };
  for (const Case& c : {Case{Engine::RuntimePlatform::WindowsPlayer, true}, Case{Engine::RuntimePlatform::WebGLPlayer, true},
                        Case{Engine::RuntimePlatform::Android, false}}) {
    Engine::MeshRenderer* renderer = Scene(c.kind);
    // No frame has run since the holder was activated, so this also requires the swap to be
    // finished before Scene returns.
    EXPECT_EQ(renderer->SharedMaterials()[0], c.desktop ? desktopTerrain : terrain);
    EXPECT_EQ(renderer->SharedMaterials()[1], water);  // no namesake: kept
  }
}

TEST_F(MaterialSwitcherTest, SwitchingToMobileMaterialsBringsTheMobileNamesakesBack) {
  Engine::MeshRenderer* renderer = Scene(Engine::RuntimePlatform::WindowsPlayer);
  Engine::FindObjectOfType<Game::MaterialSwitcher>()->SwitchToMobileMaterials();
  // Slot 0 held desktopTerrain until now; its name "Teren" leads to the entry in mobileMaterials,
  // which is the very object the renderer started with.
  EXPECT_EQ(renderer->SharedMaterials()[0], terrain);
  EXPECT_EQ(renderer->SharedMaterials()[1], water);
}

}  // namespace
