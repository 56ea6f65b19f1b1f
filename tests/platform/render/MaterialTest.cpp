/*
 * Checks materials, textures and the render, quality and cursor settings on top of one engine
 * fixture. Content tests first write PNG and JSON files under dir and then load them by scene or
 * resource path, so a file has to be written before the load that names it. The settings are
 * reached through static calls, and the skybox read that way belongs to the current world. Failed
 * loads are judged by a null result together with the captured log.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include "platform/engine/Log.h"
#include "platform/render/Cursor.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class MaterialTest : public TestSupport::EngineTest {
 protected:
  // A 1 x 2 picture: red on top, blue below.
  void WritePicture(const std::string& relative) {
    // Four bytes a pixel in RGBA order, top row first. The stride of 4 passed to the writer is one
    // pixel times four bytes.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::string png;
    // The writer hands the encoded bytes to the callback, which appends them by length to the
    // string passed as context, so zero bytes inside the PNG survive.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), static_cast<std::size_t>(size)); },
        &png, 1, 2, 4, pixels, 4);
    dir.Write(relative, png);
  }
};

TEST_F(MaterialTest, ResourceMaterialsWithTexturesAreSharedByRenderers) {
  WritePicture("content/resources/Textures/Steel.png");
  dir.Write("content/resources/Materials/Steel.json", R"({"shader": "Lit", "color": "#8a9199", "texture": "Textures/Steel"})");
  dir.Write("content/scenes/S.json", R"({"objects": [
    {"name": "A", "components": [{"type": "MeshRenderer", "materials": ["Materials/Steel", {"name": "Glow", "shader": "Unlit"}],
                                  "castShadows": false}]},
    {"name": "B", "components": [{"type": "MeshRenderer", "materials": ["Materials/Steel"]}]}]})");
  ASSERT_TRUE(world->LoadScene("S"));
  auto* a = world->Find("A")->GetComponent<MeshRenderer>();
  auto* b = world->Find("B")->GetComponent<MeshRenderer>();
  ASSERT_EQ(a->SharedMaterials().size(), 2u);
  const auto steel = a->SharedMaterial();
  // Both scene entries name the same path, so the two renderers must hold one material object, not
  // two equal ones.
  EXPECT_EQ(steel, b->SharedMaterial());
  EXPECT_EQ(steel->name, "Steel");
  EXPECT_EQ(steel->shader, ShaderKind::Lit);
  // 0x8a is 138, so the red channel is about 0.541.
  EXPECT_NEAR(steel->color.r, 0x8a / 255.0f, 1e-6f);
  EXPECT_EQ(a->SharedMaterials()[1]->name, "Glow");
  EXPECT_EQ(a->SharedMaterials()[1]->shader, ShaderKind::Unlit);
  EXPECT_FALSE(a->CastShadows());
  EXPECT_TRUE(b->CastShadows());

  // The material holds its picture by a more general type. The cast gives null for another kind of
  // texture, and the assertion then stops before the size is read.
  auto texture = std::dynamic_pointer_cast<Texture2D>(steel->mainTexture);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture, Texture2D::Load("Textures/Steel"));
  EXPECT_EQ(texture->Width(), 1);
  EXPECT_EQ(texture->Height(), 2);
  // Rows from the bottom up.
  EXPECT_EQ(texture->GetPixel(0, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(texture->GetPixel(0, 1), (Color32{255, 0, 0, 255}));
  // Column 1 lies outside a picture one pixel wide: the answer is transparent black, neither
  // clamped nor wrapped.
  EXPECT_EQ(texture->GetPixel(1, 0), (Color32{0, 0, 0, 0}));
}

TEST_F(MaterialTest, BrokenMaterialsAreReportedOnceWithTheirFile) {
  dir.Write("content/resources/Materials/Bad.json", R"({"shader": "Chrome"})");
  dir.Write("content/resources/Textures/Junk.png", "not a picture");
  LogCapture log;
  EXPECT_EQ(Material::Load("Materials/Bad"), nullptr);
  EXPECT_EQ(Material::Load("Materials/Bad"), nullptr);
  // Two loads, one line: the second failure returns null again without repeating the report.
  EXPECT_EQ(log.Count("Materials/Bad.json: bad value of field 'shader'"), 1);
  EXPECT_EQ(Texture2D::Load("Textures/Junk"), nullptr);
  EXPECT_TRUE(log.Contains("Junk.png: not a readable image"));
  EXPECT_EQ(Texture2D::Load("Textures/None"), nullptr);
  EXPECT_TRUE(log.Contains("image not found: Textures/None"));
}

TEST_F(MaterialTest, SceneRenderSettingsReplaceTheWorldsSettings) {
  dir.Write("content/resources/Materials/Sky.json", R"({"shader": "Skybox", "color": [0.2, 0.4, 0.8]})");
  dir.Write("content/scenes/S.json", R"({"objects": [{"name": "Look", "components": [
    {"type": "SceneRenderSettings", "settings": {"skybox": "Materials/Sky", "ambientColor": "#404040"}}]}]})");
  // Set before the load, and not named by the scene, so the check below can tell a full
  // replacement from a merge of the given fields.
  RenderSettings::SetGroundColor(Color::White());
  ASSERT_TRUE(world->LoadScene("S"));
  ASSERT_NE(RenderSettings::Skybox(), nullptr);
  EXPECT_EQ(RenderSettings::Skybox()->shader, ShaderKind::Skybox);
  EXPECT_NEAR(RenderSettings::AmbientColor().g, 0x40 / 255.0f, 1e-6f);
  EXPECT_NE(RenderSettings::GroundColor(), Color::White());  // back to the default
  EXPECT_EQ(RenderSettings::CustomReflection(), nullptr);
  // Every world has its own.
  MakeWorld();
  EXPECT_EQ(RenderSettings::Skybox(), nullptr);
}

TEST_F(MaterialTest, QualitySettingsKeepAllowedValues) {
  EXPECT_EQ(QualitySettings::AntiAliasing(), 0);
  // Pairs of the value given and the value kept: 3 drops to 2, 1 drops to 0, 16 is capped at 8 and
  // -1 becomes 0.
  const std::pair<int, int> samples[] = {{4, 4}, {2, 2}, {3, 2}, {1, 0}, {16, 8}, {-1, 0}};
  for (auto [given, kept] : samples) {
    QualitySettings::SetAntiAliasing(given);
    EXPECT_EQ(QualitySettings::AntiAliasing(), kept) << given;
  }
  QualitySettings::SetMasterTextureLimit(1);
  EXPECT_EQ(QualitySettings::MasterTextureLimit(), 1);
  QualitySettings::SetShadowDistance(70);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 70);
}

TEST_F(MaterialTest, CursorPictureAndItsReset) {
  WritePicture("content/resources/Cursors/Hand.png");
  Cursor::SetCursor(Texture2D::Load("Cursors/Hand"), {3, 4}, CursorMode::ForceSoftware);
  ASSERT_NE(Cursor::Texture(), nullptr);
  EXPECT_EQ(Cursor::Hotspot(), Vector2(3, 4));
  // The hotspot given with a null texture is dropped, so (3, 4) reads back as (0, 0).
  Cursor::SetCursor(nullptr, {3, 4}, CursorMode::Auto);
  EXPECT_EQ(Cursor::Texture(), nullptr);
  EXPECT_EQ(Cursor::Hotspot(), Vector2(0, 0));
  EXPECT_EQ(Cursor::Mode(), CursorMode::Auto);
}

}  // namespace
