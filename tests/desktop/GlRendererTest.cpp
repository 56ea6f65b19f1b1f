/*
 * Draws small JSON scenes offscreen at 160 by 120 pixels and compares chosen pixels with colours
 * worked out from the lighting, blending, shadow and fog sums. A test loads its objects with
 * Scene(), may then change them through world->Find() or change the static QualitySettings, calls
 * Draw() and reads the result with Pixel(). Pixel() sees the last Draw() alone, so a change needs
 * another Draw() before it can be checked. Many scenes share kOrthoCamera, whose fixed scale turns
 * a world position into a pixel: x = 0.5 is column 80 + 0.5 x 60 = 110.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "DesktopFixture.h"
#include "platform/backends/gl/GlFunctions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"

using namespace Engine;
using TestSupport::ColorNear;
using TestSupport::Png;

namespace {

// Looks along +z from z = -5 and shows 60 pixels per unit: x = 0, y = 0 is pixel (80, 60).
constexpr const char* kOrthoCamera = R"({"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
  "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 1, "clearFlags": "SolidColor",
                  "backgroundColor": [0, 0, 1, 1]}]})";

// The arguments are pasted into the JSON as they are, so position and size must be JSON arrays and
// material a JSON object. The result has no comma before or after it; the caller adds those
// between objects.
std::string Box(const std::string& name, const std::string& position, const std::string& material,
                const std::string& size = "[0.5, 0.5, 0.5]") {
  return R"({"name": ")" + name + R"(", "transform": {"position": )" + position +
         R"(}, "components": [{"type": "MeshFilter", "mesh": {"primitive": "box", "size": )" + size +
         R"(}}, {"type": "MeshRenderer", "materials": [)" + material + "]}]}";
}

// CountRow() and CountColumn() compare with this exactly, so the shapes they measure must be drawn
// in full white, without lighting or blending at the pixels counted.
constexpr Color32 kWhite{255, 255, 255, 255};

// An empty subclass gives the tests their suite name; the window, renderer and world come from
// DesktopTest, which opens new ones before each test.
class GlRendererTest : public TestSupport::DesktopTest {};

TEST_F(GlRendererTest, LitMeshesTakeAmbientAndEveryLight) {
  // A grey (0.5) box facing the camera, ambient 0.2, the light 2 units in front of it.
  struct Case {
    // One or more components, comma-separated, pasted into the array of the object "Light". Two
    // lights in one case therefore share its position, 2 units in front of the box's centre and
    // 1.75 from its near face.
    const char* light;
    // Blue is not compared: the box is grey and the one coloured light has neither green nor blue,
    // so blue would repeat green.
    int red, green;
  } cases[] = {
      {R"({"type": "Light", "enabled": false})", 26, 26},                                   // no light at all
      {R"({"type": "Light"}, {"type": "Light", "intensity": 0.5})", 217, 217},              // 0.5 x (0.2 + 1 + 0.5)
      {R"({"type": "Light", "intensity": 0.5}, {"type": "Light", "lightType": "Point", "range": 4})", 130, 130},
      {R"({"type": "Light"})", 153, 153},                                                   // 0.5 x (0.2 + 1)
      {R"({"type": "Light", "intensity": 0.5})", 89, 89},                                   // 0.5 x (0.2 + 0.5)
      {R"({"type": "Light", "color": [1, 0, 0, 1]})", 153, 26},                             // green: ambient only
      {R"({"type": "Light", "lightType": "Point", "range": 4})", 66, 66},                   // (1 - 1.75 / 4)^2
      {R"({"type": "Light", "lightType": "Point", "range": 1})", 26, 26},                   // out of range
  };
  // The point light of range 4 gives (1 - 1.75 / 4)^2 = 0.316, so alone it makes 0.5 x (0.2 +
  // 0.316) x 255 = 66, and together with the directional light of 0.5 it makes 0.5 x (0.2 + 0.5 +
  // 0.316) x 255 = 130.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.light);
    Scene(std::string(kOrthoCamera) + R"(, {"name": "Ambient", "components": [{"type": "SceneRenderSettings",
            "settings": {"ambientColor": [0.2, 0.2, 0.2, 1]}}]},
          {"name": "Light", "transform": {"position": [0, 0, -2]}, "components": [)" + c.light + "]}," +
          Box("Grey", "[0, 0, 0]", R"({"shader": "Lit", "color": [0.5, 0.5, 0.5, 1]})"));
    // The box covers pixels 65 to 95 across and 45 to 75 up, so (80, 60) is the middle of its near
    // face, where a point light's rays meet it head on.
    Draw();
    EXPECT_NEAR(Pixel(80, 60).r, c.red, 2);
    EXPECT_NEAR(Pixel(80, 60).g, c.green, 2);
  }
  // A directional light turned 60 degrees away from the face lights it by cos 60.
  world->Find("Light")->GetComponent<Light>()->SetType(LightType::Directional);
  // The scene is still that of the last case, a point light out of range, now made directional.
  // Its share is 1 x cos 60 = 0.5, so the face shows 0.5 x (0.2 + 0.5) x 255 = 89.
  world->Find("Light")->transform().SetRotation(glm::angleAxis(glm::radians(60.0f), Vector3(0, 1, 0)));
  Draw();
  EXPECT_NEAR(Pixel(80, 60).r, 89, 2);
}

TEST_F(GlRendererTest, UnlitAndTexturedMaterialsShowTheirColours) {
  // Top row green, blue; bottom row red, white.
  dir.Write("content/resources/Textures/Check.png",
            Png(2, 2, {0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 255, 255, 255, 255}));
  // The red box spans pixels 8 to 32 across. The quad is one unit wide, pixels 50 to 110 across
  // and 30 to 90 up, so each of the four texels fills 30 by 30 pixels and the samples below lie at
  // the texels' middles: (65, 45) is a quarter of the way in from the left and from the bottom.
  Scene(std::string(kOrthoCamera) + "," + Box("Red", "[-1, 0, 0]", R"({"shader": "Unlit", "color": "#ff0000"})", "[0.4, 0.4, 0.4]") +
        R"(, {"name": "Picture", "components": [{"type": "MeshFilter", "mesh": {"primitive": "quad"}},
             {"type": "MeshRenderer", "materials": [{"shader": "Unlit", "texture": "Textures/Check"}]}]})");
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(20, 60), {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(Pixel(5, 5), {0, 0, 255, 255}));  // background
  // The picture's bottom-left corner is at uv (0, 0), the quad's bottom left (filtering blends
  // a little of the neighbours in).
  EXPECT_TRUE(ColorNear(Pixel(65, 45), {255, 0, 0, 255}, 10));
  EXPECT_TRUE(ColorNear(Pixel(95, 45), {255, 255, 255, 255}, 10));
  // Green was the first texel of the PNG, whose rows run from the top, yet it must appear in the
  // upper half here. A picture loaded without turning its rows over would show red at this place.
  EXPECT_TRUE(ColorNear(Pixel(65, 75), {0, 255, 0, 255}, 10));
  EXPECT_TRUE(ColorNear(Pixel(95, 75), {0, 0, 255, 255}, 10));
}

TEST_F(GlRendererTest, TexturesSeenSmallShowTheAverageOfTheirTexels) {
  // A checkerboard of single red and blue texels, eight or more texels to a pixel: its smaller
  // levels (a power of two wide or not) blend the two, where the full picture would shimmer.
  struct Case {
    // The quad is 0.25 x 60 = 15 pixels wide for 128 texels, about 8.5 texels to a pixel; the
    // second is 12 by 7.5 pixels for 96 by 60 texels, exactly 8 each way.
    int width, height;
    const char* scale;
  } cases[] = {{128, 128, "[0.25, 0.25, 1]"}, {96, 60, "[0.2, 0.125, 1]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::vector<unsigned char> rgba;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        // Neighbours along a row or a column differ, and with even sides there are as many red
        // texels as blue ones, so the average is half of each, about (128, 0, 128).
        const bool red = (x + y) % 2 == 0;
        rgba.insert(rgba.end(), {static_cast<unsigned char>(red ? 255 : 0), 0, static_cast<unsigned char>(red ? 0 : 255), 255});
      }
    dir.Write("content/resources/Textures/Checker.png", Png(c.width, c.height, rgba));
    Scene(std::string(kOrthoCamera) + R"(, {"name": "Picture", "transform": {"scale": )" + c.scale + R"(},
             "components": [{"type": "MeshFilter", "mesh": {"primitive": "quad"}},
             {"type": "MeshRenderer", "materials": [{"shader": "Unlit", "texture": "Textures/Checker"}]}]})");
    Draw();
    // Two pixels in different columns and rows are read: picking single texels would give pure red
    // or pure blue, far outside the tolerance of 12.
    EXPECT_TRUE(ColorNear(Pixel(80, 60), {128, 0, 128, 255}, 12));
    EXPECT_TRUE(ColorNear(Pixel(78, 59), {128, 0, 128, 255}, 12));
  }
}

TEST_F(GlRendererTest, OnlyClockwiseTrianglesAreFrontFaces) {
  // The two triangles mirror each other in shape but are wound oppositely: 0, 1, 2 goes up the
  // left side and then down to the right, while 3, 5, 4 goes right along the bottom and then up.
  Scene(std::string(kOrthoCamera) + R"(, {"name": "Triangles", "components": [{"type": "MeshFilter", "mesh": {
      "vertices": [[-1, -0.5, 0], [-1, 0.5, 0], [-0.2, -0.5, 0], [0.2, -0.5, 0], [1, 0.5, 0], [1, -0.5, 0]],
      "triangles": [0, 1, 2, 3, 5, 4]}},
      {"type": "MeshRenderer", "materials": [{"shader": "Unlit"}]}]})");
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(30, 45), kWhite));             // clockwise on screen: drawn
  // This pixel is about (0.84, -0.24) in the world, well inside the second triangle, so the
  // background here means the triangle was culled and not merely missed.
  EXPECT_TRUE(ColorNear(Pixel(130, 45), {0, 0, 255, 255}));  // counter-clockwise: culled
}

TEST_F(GlRendererTest, CamerasDrawInDepthOrderIntoTheirViewportsAndClearByTheirFlags) {
  // The cameras are listed out of depth order on purpose of the check: Back (-1) fills the screen,
  // then Left (0) its lower left quarter, Right (1) its half and Overlay (2) the box. Drawn in
  // list order, Back would wipe out Right. Off has the highest depth and no rect, so if it were
  // not skipped it would clear the other cameras' work away.
  Scene(R"({"name": "Right", "components": [{"type": "Camera", "depth": 1, "clearFlags": "SolidColor",
             "backgroundColor": [1, 0, 0, 1], "rect": [0.5, 0, 0.5, 1]}]},
           {"name": "Back", "components": [{"type": "Camera", "depth": -1, "clearFlags": "SolidColor",
             "backgroundColor": [0, 0, 1, 1]}]},
           {"name": "Left", "components": [{"type": "Camera", "depth": 0, "clearFlags": "SolidColor",
             "backgroundColor": [0, 1, 0, 1], "rect": [0, 0, 0.5, 0.5]}]},
           {"name": "Off", "components": [{"type": "Camera", "depth": 5, "enabled": false, "clearFlags": "SolidColor"}]},
           {"name": "Overlay", "transform": {"position": [0, 0, -5]}, "components": [{"type": "Camera", "depth": 2,
             "clearFlags": "Depth", "orthographic": true, "orthographicSize": 1, "cullingMask": 256}]},)" +
        Box("Box", "[0, 0, 0]", R"({"shader": "Unlit"})"));
  // Layer 8 matches the overlay's cullingMask of 256 = 1 << 8. The overlay clears depth alone, so
  // the colours of the cameras before it stay wherever the box does not cover them.
  world->Find("Box")->SetLayer(8);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(20, 100), {0, 0, 255, 255}));  // only the back camera draws here
  EXPECT_TRUE(ColorNear(Pixel(20, 20), {0, 255, 0, 255}));   // the left camera's quarter
  EXPECT_TRUE(ColorNear(Pixel(140, 60), {255, 0, 0, 255}));  // the right camera's half
  EXPECT_TRUE(ColorNear(Pixel(80, 60), kWhite));             // drawn over by the overlay
}

TEST_F(GlRendererTest, CullingMasksHideLayers) {
  Scene(std::string(kOrthoCamera) + "," + Box("Hidden", "[-0.5, 0, 0]", R"({"shader": "Unlit"})") + "," +
        Box("Shown", "[0.5, 0, 0]", R"({"shader": "Unlit"})"));
  // Every bit but bit 9 is set, so the camera leaves out layer 9 alone and "Shown", whose layer is
  // not changed, stays visible.
  world->Find("Camera")->GetComponent<Camera>()->SetCullingMask(~(1 << 9));
  world->Find("Hidden")->SetLayer(9);
  Draw();
  // "Hidden" would be centred here, at 80 - 0.5 x 60 = 50; the blue is the camera's background.
  EXPECT_TRUE(ColorNear(Pixel(50, 60), {0, 0, 255, 255}));
  EXPECT_TRUE(ColorNear(Pixel(110, 60), kWhite));
}

TEST_F(GlRendererTest, BlendedMeshesAreDrawnFromTheFarthest) {
  // The nearer quad comes first in the scene; drawing in that order would leave more blue.
  Scene(std::string(kOrthoCamera) + R"(, {"name": "Near", "transform": {"position": [0, 0, -1]}, "components": [
        {"type": "MeshFilter", "mesh": {"primitive": "quad"}},
        {"type": "MeshRenderer", "materials": [{"shader": "Transparent", "color": [1, 0, 0, 0.5]}]}]},
      {"name": "Far", "components": [{"type": "MeshFilter", "mesh": {"primitive": "quad"}},
        {"type": "MeshRenderer", "materials": [{"shader": "Transparent", "color": [0, 0, 1, 0.5]}]}]})");
  // On black, the blue in the result can come from the far quad alone, which makes the sum below
  // show the order.
  world->Find("Camera")->GetComponent<Camera>()->SetBackgroundColor(Color::Black());
  Draw();
  // Far first: half blue over black is (0, 0, 128), then half red over that is (128, 0, 64). The
  // other order would give (64, 0, 128).
  EXPECT_TRUE(ColorNear(Pixel(80, 60), {128, 0, 64, 255}));
}

TEST_F(GlRendererTest, LineRibbonsFaceTheCameraWithWidthsGrowingAlongTheLine) {
  // Seen from above: the ribbon lies flat towards the camera, widths 0.2 to 0.6 over x = -1..1.
  Scene(R"({"name": "Camera", "transform": {"position": [0, 5, 0], "rotation": [90, 0, 0]}, "components": [
             {"type": "Camera", "orthographic": true, "orthographicSize": 1, "clearFlags": "SolidColor"}]},
           {"name": "Wire", "components": [{"type": "LineRenderer", "positions": [[-1, 0, 0], [1, 0, 0]],
             "startWidth": 0.2, "endWidth": 0.6}]})");
  Draw();
  // Column 50 is a quarter of the way along the line, where the width is 0.2 + 0.25 x 0.4 = 0.3
  // units, or 18 pixels. A ribbon standing on edge to this camera would show next to nothing.
  EXPECT_NEAR(CountColumn(50, kWhite), 18, 1);   // x = -0.5: width 0.3
  EXPECT_NEAR(CountColumn(110, kWhite), 30, 1);  // x = 0.5: width 0.5
}

TEST_F(GlRendererTest, ParticlesAreSquaresFacingTheCamera) {
  // The camera stands 5 units from the origin on the diagonal (5 / sqrt 2 = 3.5355 along each
  // axis) and looks at it. A square fixed to the world's axes would look 0.5 x cos 45 units wide,
  // about 21 pixels and not 30.
  Scene(R"({"name": "Camera", "transform": {"position": [-3.5355339, 0, -3.5355339], "rotation": [0, 45, 0]},
             "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 1, "clearFlags": "SolidColor"}]},
           {"name": "Sparks", "components": [{"type": "ParticleSystem", "startSpeed": 0, "startSize": 0.5,
             "emissionRate": 1, "startLifetime": 100}]})");
  // One second at one particle a second gives a particle to draw. Speed 0 keeps it in the middle
  // of the view, and the lifetime of 100 keeps it alive through the frame that Draw() steps.
  world->Find("Sparks")->GetComponent<ParticleSystem>()->Simulate(1.0f);
  Draw();
  EXPECT_NEAR(CountRow(60, kWhite), 30, 1);
  EXPECT_NEAR(CountColumn(80, kWhite), 30, 1);
}

TEST_F(GlRendererTest, SkyIsTheGradientOrTheSkyboxMaterial) {
  // The camera has no clearFlags, and the sky must then fill the background. The three colours
  // differ enough to tell which part of the gradient a view shows.
  Scene(R"({"name": "Sky", "components": [{"type": "SceneRenderSettings", "settings": {"skyColor": [0, 0, 1, 1],
             "horizonColor": [1, 1, 1, 1], "groundColor": [0, 1, 0, 1]}}]},
           {"name": "Camera", "transform": {"rotation": [-90, 0, 0]}, "components": [{"type": "Camera"}]})");
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(80, 60), {0, 0, 255, 255}, 8));  // looking up
  world->Find("Camera")->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0)));
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(80, 60), {0, 255, 0, 255}, 8));  // looking down
  world->Find("Camera")->transform().SetRotation(IdentityRotation());
  Draw();
  // Towards the horizon the colours meet.
  EXPECT_GT(Pixel(80, 60).r, 200);
  // Red is 1 at the horizon and 0 at the top of the sky, so it must fall from just above the
  // middle of the picture to its top row.
  EXPECT_LT(Pixel(80, 119).r, Pixel(80, 70).r);

  Scene(R"({"name": "Sky", "components": [{"type": "SceneRenderSettings", "settings": {"skybox": {"shader": "Skybox",
             "color": [0.2, 0.4, 0.6, 1]}}}]}, {"name": "Camera", "components": [{"type": "Camera"}]})");
  Draw();
  // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153. The corner is read as well as the middle because
  // the material's plain colour, unlike the gradient, must not change with the direction.
  EXPECT_TRUE(ColorNear(Pixel(80, 60), {51, 102, 153, 255}));
  EXPECT_TRUE(ColorNear(Pixel(0, 119), {51, 102, 153, 255}));
}

TEST_F(GlRendererTest, RenderTexturesShowWhatTheirCameraSees) {
  // The projector and its model stand at x = 100, far outside the main camera's view of about 1.3
  // units to either side, so red and yellow can reach the screen through the texture alone.
  Scene(std::string(kOrthoCamera) + R"(, {"name": "Projector", "transform": {"position": [100, 0, -5]},
          "components": [{"type": "Camera", "depth": 3, "orthographic": true, "orthographicSize": 1,
            "clearFlags": "SolidColor", "backgroundColor": [1, 1, 0, 1]}]},)" +
        Box("Model", "[100, 0, 0]", R"({"shader": "Unlit", "color": [1, 0, 0, 1]})", "[1, 1, 1]") +
        R"(, {"name": "Screen", "components": [{"type": "MeshFilter", "mesh": {"primitive": "quad"}},
             {"type": "MeshRenderer", "materials": [{"shader": "Unlit"}]}]})");
  auto target = std::make_shared<RenderTexture>(64, 64, 16);
  // The target takes the projector's picture off the screen. Its yellow clear would otherwise
  // cover the whole window.
  world->Find("Projector")->GetComponent<Camera>()->SetTargetTexture(target);
  world->Find("Screen")->GetComponent<MeshRenderer>()->SharedMaterial()->mainTexture = target;
  // One frame must be enough: the projector's texture has to be filled before the main camera
  // draws the quad that shows it, although the projector has depth 3.
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(80, 60), {255, 0, 0, 255}));  // the model in the middle of the picture
  // The target is square and shows 2 units each way, so the model of one unit fills its middle
  // half. This pixel is about 3.5 / 60 = 6 % in from the quad's left and bottom edges, well within
  // the yellow border of 25 %.
  EXPECT_TRUE(ColorNear(Pixel(53, 33), {255, 255, 0, 255}));  // its background near the corner
  EXPECT_TRUE(ColorNear(Pixel(5, 5), {0, 0, 255, 255}));     // the main camera's background
}

TEST_F(GlRendererTest, ChangedAssetsAreUploadedAgainAndDestroyedOnesFreed) {
  Scene(kOrthoCamera);
  auto mesh = MeshPrimitives::Quad(Vector2(0.5f));
  auto picture = std::make_shared<Texture2D>();
  ASSERT_TRUE(picture->LoadImage(Png(1, 1, {255, 0, 0, 255})));
  auto material = std::make_shared<Material>();
  material->shader = ShaderKind::Unlit;
  material->mainTexture = picture;
  GameObject* shape = GameObject::Create("Shape");
  shape->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  shape->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(80, 60), {255, 0, 0, 255}));
  // One mesh and one texture; the material does not count as an uploaded asset.
  EXPECT_EQ(renderer->Assets().Count(), 2u);

  // The mesh and the texture are changed in place, so their addresses stay the same and a cache
  // that went by address alone would go on showing the red quad. The shift moves the quad's centre
  // to column 80 + 0.75 x 60 = 125 and clears the middle.
  for (Vector3& v : mesh->vertices) v.x += 0.75f;
  mesh->RecalculateBounds();
  ASSERT_TRUE(picture->LoadImage(Png(1, 1, {0, 255, 0, 255})));
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(80, 60), {0, 0, 255, 255}));
  EXPECT_TRUE(ColorNear(Pixel(125, 60), {0, 255, 0, 255}));

  Destroy(shape);
  // The test's own pointers must go as well as the object: while they hold the mesh and the
  // texture, those are not destroyed and the count could not drop to 0.
  mesh.reset();
  material.reset();
  picture.reset();
  Draw();
  EXPECT_EQ(renderer->Assets().Count(), 0u);
}

TEST_F(GlRendererTest, MeshesWithBrokenArraysAreSkippedWithOneWarning) {
  LogCapture log;
  Scene(kOrthoCamera);
  auto broken = std::make_shared<Mesh>();
  broken->name = "Broken";
  broken->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  // There are three vertices, so 2 is the highest valid index and 7 would read past the end of the
  // array.
  broken->triangles = {0, 1, 7};
  GameObject* shape = GameObject::Create("Shape");
  shape->AddComponent<MeshFilter>()->SetSharedMesh(broken);
  shape->AddComponent<MeshRenderer>();
  Draw();
  // The second frame meets the same broken mesh again, which is what shows that the warning comes
  // once and not once a frame.
  Draw();
  EXPECT_EQ(log.Count("Mesh 'Broken' is not drawn: a triangle index is out of range"), 1);
  // About (0.18, 0.09) in the world, inside the triangle that the three vertices would make with
  // sound indices.
  EXPECT_TRUE(ColorNear(Pixel(90, 65), {0, 0, 255, 255}));
}

TEST_F(GlRendererTest, AntiAliasingSmoothsEdges) {
  const auto scene = [this] {
    Scene(std::string(kOrthoCamera) + R"(, {"name": "Box", "transform": {"rotation": [0, 0, 30]}, "components": [
        {"type": "MeshFilter", "mesh": {"primitive": "box"}}, {"type": "MeshRenderer", "materials": [{"shader": "Unlit"}]}]})");
  };
  // The box is white and the background blue, so red is either 0 or 255 except where an edge pixel
  // mixes the two.
  const auto partial = [this] {
    int n = 0;
    for (const Color32& p : pixels) n += p.r > 0 && p.r < 255;
    return n;
  };
  // The box is turned by 30 degrees because edges along the pixel rows and columns could fall on
  // pixel borders and give no mixed pixels even with smoothing.
  scene();
  Draw();
  EXPECT_EQ(partial(), 0);
  // The scene is not loaded again, so the setting has to take effect on the next frame drawn. The
  // outline is about 4 x 60 = 240 pixels long, which leaves ample room above 50.
  QualitySettings::SetAntiAliasing(4);
  Draw();
  EXPECT_GT(partial(), 50);
}

// Seen from above: a unit cube on a grey plane, the sun 60 degrees up in the south, so that
// the cube's shadow falls 0.58 units north of it (up on the screen: 20 pixels per unit, the
// cube's north face at y = 70).
constexpr const char* kShadowScene = R"({"name": "Camera", "transform": {"position": [0, 10, 0], "rotation": [90, 0, 0]},
    "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 3, "clearFlags": "SolidColor"}]},
  {"name": "Ambient", "components": [{"type": "SceneRenderSettings", "settings": {"ambientColor": [0.2, 0.2, 0.2, 1]}}]},
  {"name": "Sun", "transform": {"rotation": [60, 0, 0]}, "components": [{"type": "Light", "shadows": true}]},
  {"name": "Ground", "components": [{"type": "MeshFilter", "mesh": {"primitive": "plane", "size": [10, 10]}},
    {"type": "MeshRenderer", "materials": [{"shader": "Lit", "color": [0.5, 0.5, 0.5, 1]}]}]},
  {"name": "Cube", "transform": {"position": [0, 0.5, 0]}, "components": [{"type": "MeshFilter", "mesh": {"primitive": "box"}},
    {"type": "MeshRenderer", "materials": [{"shader": "Lit", "color": [1, 0, 0, 1]}]}]})";

TEST_F(GlRendererTest, TheMainLightCastsShadowsWithinTheShadowDistance) {
  Scene(kShadowScene);
  // This row is about z = 0.78, between the cube's north face at 0.5 and the shadow's end at 0.5 +
  // 1 / tan 60 = 1.08. Both lambdas read the last Draw(), so they can be used again after each
  // change.
  const auto shadowed = [this] { return Pixel(80, 75).r; };  // just north of the cube
  const auto lit = [this] { return Pixel(80, 100).r; };      // open ground
  Draw();
  // The ground's normal points straight up, so the sun's share is sin 60 = 0.866 and the ground
  // shows 0.5 x (0.2 + 0.866) x 255 = 136. In full shadow 0.5 x 0.2 x 255 = 26 is left.
  const int sunlit = static_cast<int>(std::lround(255 * 0.5 * (0.2 + std::sin(glm::radians(60.0)))));
  EXPECT_NEAR(lit(), sunlit, 2);
  EXPECT_NEAR(shadowed(), 26, 3);        // ambient only
  EXPECT_NEAR(Pixel(80, 40).r, sunlit, 2);  // south of the cube: no shadow
  EXPECT_NEAR(Pixel(80, 88).r, sunlit, 2);  // beyond the shadow's end
  // The edge is soft: some pixel between the shadow and the light is neither.
  bool between = false;
  // The shadow ends near row 60 + 1.08 x 20 = 81.5, inside the rows searched. A hard edge would
  // jump from 26 to 136 and leave no value between 30 and 131.
  for (int y = 76; y < 88; ++y) between = between || (Pixel(80, y).r > 30 && Pixel(80, y).r < sunlit - 5);
  EXPECT_TRUE(between);

  struct Case {
    const char* what;
    // Each change takes away one thing the shadow needs, and any one of them alone must bring the
    // pixel back to full sunlight.
    std::function<void()> change;
  } cases[] = {
      {"shadow distance 0", [] { QualitySettings::SetShadowDistance(0); }},
      {"ground not receiving", [this] { world->Find("Ground")->GetComponent<MeshRenderer>()->SetReceiveShadows(false); }},
      {"cube not casting", [this] { world->Find("Cube")->GetComponent<MeshRenderer>()->SetCastShadows(false); }},
      {"light without shadows", [this] { world->Find("Sun")->GetComponent<Light>()->SetShadows(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene(kShadowScene);
    // Loading the scene again undoes changes to its objects but not this static setting; without
    // the reset, the first case's 0 would hide the shadow in the later cases and they would pass
    // for the wrong reason.
    QualitySettings::SetShadowDistance(50);
    c.change();
    Draw();
    EXPECT_NEAR(shadowed(), sunlit, 2);
  }
}

TEST_F(GlRendererTest, ShadowsFadeOutTowardsTheShadowDistanceAndFollowTheMapSize) {
  Scene(kShadowScene);
  // The camera is 9.5 units above the ground's shadow: past the distance, no shadow.
  QualitySettings::SetShadowDistance(9.0f);
  Draw();
  // Full sunlight is 136 here and full shadow 26, so a value above 100 means the shadow is all but
  // gone.
  EXPECT_GT(Pixel(80, 75).r, 100);
  QualitySettings::SetShadowDistance(50.0f);
  for (const int size : {1024, 2048}) {
    // The distance is large again and the scene unchanged, so the map's size is the one thing that
    // differs between the two passes; the shadow has to be drawn properly at either size.
    QualitySettings::SetShadowResolution(size);
    Draw();
    EXPECT_NEAR(Pixel(80, 75).r, 26, 3) << size;
  }
}

TEST_F(GlRendererTest, ACasterOutsideTheViewStillShadowsIt) {
  // A low sun in the south and a 12-unit pole 20 units south of the view: the pole is far
  // outside the shadowed slice of the view (14 units), its shadow runs north across it.
  Scene(R"({"name": "Camera", "transform": {"position": [0, 10, 0], "rotation": [90, 0, 0]},
      "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 3, "clearFlags": "SolidColor"}]},
    {"name": "Ambient", "components": [{"type": "SceneRenderSettings", "settings": {"ambientColor": [0.2, 0.2, 0.2, 1]}}]},
    {"name": "Sun", "transform": {"rotation": [20, 0, 0]}, "components": [{"type": "Light", "shadows": true}]},
    {"name": "Ground", "components": [{"type": "MeshFilter", "mesh": {"primitive": "plane", "size": [60, 60]}},
      {"type": "MeshRenderer", "materials": [{"shader": "Lit", "color": [0.5, 0.5, 0.5, 1]}]}]},
    )" + Box("Pole", "[0, 6, -20]", R"({"shader": "Lit"})", "[0.5, 12, 0.5]"));
  // The pole's shadow is 12 / tan 20 = 33 units long and so reaches from z = -20 to about z = 13,
  // across the view's z = -3 to 3. A shadow map holding just the casters within the 14 units would
  // lose it.
  QualitySettings::SetShadowDistance(14.0f);
  Draw();
  EXPECT_NEAR(Pixel(80, 60).r, 26, 3);  // in the pole's shadow: ambient only
  // Column 110 is 1.5 units to the side, clear of the pole's half width of 0.25. A sun this low
  // lights the ground by sin 20 = 0.342, so 0.5 x (0.2 + 0.342) x 255 = 69.
  EXPECT_NEAR(Pixel(110, 60).r, static_cast<int>(std::lround(255 * 0.5 * (0.2 + std::sin(glm::radians(20.0))))), 2);
}

TEST_F(GlRendererTest, FogMixesFarObjectsIntoTheFogColour) {
  Scene(R"({"name": "Camera", "components": [{"type": "Camera", "clearFlags": "SolidColor"}]},
           {"name": "Fog", "components": [{"type": "SceneRenderSettings", "settings": {"fog": true,
             "fogColor": [0, 1, 0, 1], "fogStartDistance": 10, "fogEndDistance": 110}}]},
           {"name": "Near", "transform": {"position": [-1.5, 0, 5]}, "components": [{"type": "MeshFilter", "mesh": {"primitive": "quad"}},
             {"type": "MeshRenderer", "materials": [{"shader": "Unlit", "color": [1, 0, 0, 1]}]}]},
           {"name": "Far", "transform": {"position": [20, 0, 100], "scale": [10, 10, 1]}, "components": [
             {"type": "MeshFilter", "mesh": {"primitive": "quad"}},
             {"type": "MeshRenderer", "materials": [{"shader": "Lit", "color": [1, 0, 0, 1]}]}]},
           {"name": "Sun", "transform": {"rotation": [0, 180, 0]}, "components": [{"type": "Light"}]},
           {"name": "Wire", "components": [{"type": "LineRenderer", "positions": [[-10, -20, 100], [10, -20, 100]],
             "startWidth": 3, "endWidth": 3, "startColor": [1, 0, 0, 1], "endColor": [1, 0, 0, 1]}]})");
  // Unlit first, so that the surface's own colour is exactly red and the fog is the one unknown in
  // the sum below.
  world->Find("Far")->GetComponent<MeshRenderer>()->SharedMaterial()->shader = ShaderKind::Unlit;
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(49, 60), {255, 0, 0, 255}));  // nearer than the fog's start
  // The distance is the straight line to the object, 101.98, and not its depth of 100. It gives
  // fog 0.92 and the colour (20, 235, 0); the depth would give 0.9 and a green of about 230,
  // outside the tolerance of 4.
  const double fog = (std::sqrt(20.0 * 20.0 + 100.0 * 100.0) - 10.0) / 100.0;
  const auto red = static_cast<std::uint8_t>(std::lround(255 * (1 - fog)));
  const auto green = static_cast<std::uint8_t>(std::lround(255 * fog));
  EXPECT_TRUE(ColorNear(Pixel(101, 60), {red, green, 0, 255}, 4));
  EXPECT_TRUE(ColorNear(Pixel(80, 39), {red, green, 0, 255}, 4));  // the wire at the same distance
  // Lit meshes take the same fog.
  world->Find("Far")->GetComponent<MeshRenderer>()->SharedMaterial()->shader = ShaderKind::Lit;
  Draw();
  // The fog alone brings 235 of green and leaves about 8 % of the surface's red, so loose bounds
  // serve without working out the lighting.
  EXPECT_GT(Pixel(101, 60).g, 200);
  EXPECT_LT(Pixel(101, 60).r, 30);
}

TEST_F(GlRendererTest, FogIsReckonedAtTheVerticesOnlyOfSmallTriangles) {
  // Looking straight down from 60 units onto red ground 300 units wide, fogged from 10 to 110:
  // the same picture whether the ground is two triangles whose corners lie past the fog's end
  // (reckoned at each pixel) or 20,000 small ones (at their vertices).
  for (const char* segments : {"[1, 1]", "[100, 100]"}) {
    // The ground's corners are sqrt(60^2 + 150^2 + 150^2) = 220 units away, fully fogged. Blending
    // that between the corners of two big triangles would paint the whole ground green, though its
    // middle is just 60 units away.
    SCOPED_TRACE(segments);
    Scene(std::string(R"({"name": "Camera", "transform": {"position": [0, 60, 0], "rotation": [90, 0, 0]},
               "components": [{"type": "Camera", "clearFlags": "SolidColor"}]},
             {"name": "Fog", "components": [{"type": "SceneRenderSettings", "settings": {"fog": true,
               "fogColor": [0, 1, 0, 1], "fogStartDistance": 10, "fogEndDistance": 110}}]},
             {"name": "Ground", "components": [{"type": "MeshFilter", "mesh": {"primitive": "plane", "size": [300, 300],
               "segments": )") + segments + R"(}}, {"type": "MeshRenderer", "materials": [{"shader": "Unlit", "color": [1, 0, 0, 1]}]}]})");
    Draw();
    // The expected colour for a straight-line distance between 10 and 110: at 60 the fog is (60 -
    // 10) / 100 = 0.5, which gives (128, 128, 0).
    const auto fogged = [](double distance) {
      const double fog = (distance - 10.0) / 100.0;
      return Color32{static_cast<std::uint8_t>(std::lround(255 * (1 - fog))), static_cast<std::uint8_t>(std::lround(255 * fog)),
                     0, 255};
    };
    EXPECT_TRUE(ColorNear(Pixel(80, 60), fogged(60.0), 4));
    // 50 of the 60 rows above the middle: tan 30 degrees x 50 / 60 off the view's axis
    const double slope = std::tan(glm::radians(30.0)) * 50.0 / 60.0;
    // The slope is 0.481, so the distance is 60 x sqrt(1 + 0.231) = 66.6 and the fog 0.57: about
    // (111, 144, 0).
    EXPECT_TRUE(ColorNear(Pixel(80, 110), fogged(60.0 * std::sqrt(1.0 + slope * slope)), 4));
  }
}

TEST_F(GlRendererTest, LinesThinnerThanAPixelStayOnePixelWideAndFade) {
  // At y = 0.01 the wire's middle lies at 60 + 0.6 pixels, inside row 60. At y = 0 it would lie on
  // the border between two rows.
  Scene(std::string(kOrthoCamera) + R"(, {"name": "Wire", "components": [{"type": "LineRenderer",
             "positions": [[-1, 0.01, 0], [1, 0.01, 0]], "startWidth": 0.005, "endWidth": 0.005}]})");
  world->Find("Camera")->GetComponent<Camera>()->SetBackgroundColor(Color::Black());
  Draw();
  // 0.005 units are 0.3 pixels: one pixel at 30 % coverage.
  int touched = 0, brightest = 0;
  for (int y = 0; y < kHeight; ++y) {
    touched += Pixel(80, y).r > 0;
    brightest = std::max(brightest, static_cast<int>(Pixel(80, y).r));
  }
  // At least one row must be touched, since a line of 0.3 pixels could slip between the pixel
  // centres and vanish; more than two would mean it was widened too far.
  EXPECT_GE(touched, 1);
  EXPECT_LE(touched, 2);
  // 0.3 x 255 = 77: the brightness makes up for the extra width.
  EXPECT_NEAR(brightest, 77, 12);
}

TEST_F(GlRendererTest, ShaderVariantsAreBuiltOnceForWhatTheSceneUses) {
  Scene(std::string(kOrthoCamera) + R"(, {"name": "Sun", "components": [{"type": "Light"}]},)" +
        Box("Grey", "[0, 0, 0]", R"({"shader": "Lit", "color": [0.5, 0.5, 0.5, 1]})"));
  Draw();
  // The number itself is not checked, just how it grows, so the test does not depend on how many
  // variants the first frame needs.
  const std::size_t built = renderer->Scene().VariantCount();
  Draw();
  EXPECT_EQ(renderer->Scene().VariantCount(), built);  // the same scene again: nothing new
  const Color32 lit = Pixel(80, 60);
  // A second light of another kind makes a variant of its own, and so does a texture.
  GameObject::Create("Lamp")->AddComponent<Light>()->SetType(LightType::Point);
  // The lamp stays at the origin, inside the box and so behind each of its faces. It adds no
  // light, yet its kind alone must call for another variant.
  Draw();
  EXPECT_EQ(renderer->Scene().VariantCount(), built + 1);
  auto picture = std::make_shared<Texture2D>();
  ASSERT_TRUE(picture->LoadImage(Png(1, 1, {255, 255, 255, 255})));
  world->Find("Grey")->GetComponent<MeshRenderer>()->SharedMaterial()->mainTexture = picture;
  Draw();
  // One more than after the lamp: the texture adds a single variant for the lights now in the
  // scene, and the earlier ones are kept.
  EXPECT_EQ(renderer->Scene().VariantCount(), built + 2);
  EXPECT_TRUE(ColorNear(Pixel(80, 60), lit));  // a white texture and a lamp at the box's centre change nothing
}

TEST_F(GlRendererTest, OpenGlEsContextDrawsTheSamePicture) {
  // Open() replaces the world along with the window, so the scene has to be loaded again for the
  // second context. It mixes a lit mesh, a blended quad, a line of varying width and colour and
  // the sky, to compare these ways of drawing in one picture.
  const auto drawScene = [this] {
    Scene(R"({"name": "Camera", "transform": {"position": [0, 1, -4], "rotation": [10, 0, 0]}, "components": [{"type": "Camera"}]},
             {"name": "Sun", "transform": {"rotation": [40, 30, 0]}, "components": [{"type": "Light"}]},
             {"name": "Ball", "components": [{"type": "MeshFilter", "mesh": {"primitive": "sphere"}},
               {"type": "MeshRenderer", "materials": [{"shader": "Lit", "color": "#3050d0"}]}]},
             {"name": "Glass", "transform": {"position": [0.3, 0, -1]}, "components": [{"type": "MeshFilter", "mesh": {"primitive": "quad"}},
               {"type": "MeshRenderer", "materials": [{"shader": "Transparent", "color": [1, 1, 0, 0.5]}]}]},
             {"name": "Wire", "components": [{"type": "LineRenderer", "positions": [[-2, 1, 0], [0, 1.5, 0], [2, 1, 0]],
               "startWidth": 0.05, "endWidth": 0.2, "endColor": [1, 0.5, 0, 1]}]})");
    Draw();
  };
  drawScene();
  ASSERT_FALSE(Gl::IsEs());
  // A copy is needed because the next Draw() overwrites pixels.
  const std::vector<Color32> core = pixels;
  Open(true);
  // A skip inside Open() leaves that function alone, so the test body has to stop by itself before
  // it uses a window and a renderer that were not set up.
  if (IsSkipped()) return;
  ASSERT_TRUE(Gl::IsEs());
  drawScene();
  int different = 0;
  // Each pixel of the screen is compared, and a channel may differ by 1 to allow for rounding
  // between the two contexts. The failures are counted so that a mismatch gives one number and not
  // thousands of messages.
  for (std::size_t i = 0; i < pixels.size(); ++i)
    different += !ColorNear(pixels[i], core[i], 1);
  EXPECT_EQ(different, 0);
}

}  // namespace
