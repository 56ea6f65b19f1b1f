/*
 * Renders small scenes of UI canvases and meshes on a 160 x 120 screen and checks the colour of
 * chosen pixels, counted from the bottom left. Helper functions paste JSON fragments together, so
 * a scene reads as nested boxes with plain pixel rectangles. Scene loads that text, a test may
 * then adjust components in the loaded world, and Draw has to follow before Pixel or Ink read the
 * picture. The letter and atlas tests draw nothing and ask the font and the renderer's glyph atlas
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DesktopFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ContentFonts.h"

using namespace Engine;
using TestSupport::ColorNear;

namespace {

// An orthographic size of 1 is half the view's height, so the 120 rows span 2 units and one unit
// is 60 pixels. The origin lands at pixel (80, 60). The background is blue without any red, which
// lets Ink tell text from background by the red channel.
constexpr const char* kOrthoCamera = R"({"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
  "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 1, "clearFlags": "SolidColor",
                  "backgroundColor": [0, 0, 1, 1]}]})";

// A UI rectangle of w x h pixels with its bottom-left corner at (x, y) of its parent.
std::string Box(const std::string& name, int x, int y, int w, int h, const std::string& components,
                const std::string& children = "") {
  // With the anchors and the pivot at zero, anchoredPosition is the bottom-left corner and
  // sizeDelta the size itself, whatever the parent measures. A box at 40, 0 of 40 x 40 covers
  // columns 40 to 79 and rows 0 to 39. Components and children are pasted in as list items, so
  // several of them must already be joined by commas; no children gives an empty list.
  return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
    "pivot": [0, 0], "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" +
         std::to_string(w) + ", " + std::to_string(h) + "]}, \"components\": [" + components + "], \"children\": [" +
         children + "]}";
}

// The second argument is the JSON of the Canvas component, so the render mode and sorting order
// are chosen there and not by the position in the scene.
std::string Canvas(const std::string& name, const std::string& canvas, const std::string& children) {
  return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform"}, "components": [)" + canvas +
         R"(], "children": [)" + children + "]}";
}

// The colour is pasted in as JSON, brackets included, with channels from 0 to 1.
std::string ImageOf(const std::string& color) { return R"({"type": "Image", "color": )" + color + "}"; }

class GlUiRendererTest : public TestSupport::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    // The fonts must be in the test's folder before a test loads a scene with text or asks for the
    // default font.
    TestSupport::CopyContentFonts(dir);
  }

  // The box around the pixels of the region whose red channel is above half.
  Rect Ink(int x0, int y0, int x1, int y1) const {
    // The bounds start inside out, so the first lit pixel sets all four. Without one the result
    // stays inverted: for the region 0, 0 to 64, 120 it has a height of -120, and a check for a
    // minimum height fails.
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Pixel(x, y).r > 128) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
    // Pixels are counted by index but the box has edges, hence the 1 added to the maxima: lit
    // columns 10 to 19 give a box from 10 to 20, ten wide.
    return Rect::MinMaxRect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX + 1),
                            static_cast<float>(maxY + 1));
  }
};

TEST_F(GlUiRendererTest, ACubeAndATextShowTheirColoursWhereTheyAre) {
  // The std::string around the camera is needed because two character pointers cannot be added.
  // The cube of 0.5 units covers 30 pixels, columns 65 to 94 around the centre, and so stays clear
  // of the label, which ends at column 64.
  Scene(std::string(kOrthoCamera) + R"(, {"name": "Cube", "components": [{"type": "MeshFilter", "mesh": {"primitive": "box",
          "size": [0.5, 0.5, 0.5]}}, {"type": "MeshRenderer", "materials": [{"shader": "Unlit", "color": [1, 0, 0, 1]}]}]},)" +
        Canvas("Canvas", R"({"type": "Canvas"})",
               Box("Label", 4, 20, 60, 80, R"({"type": "Text", "text": "Ž", "fontSize": 48})")));
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(80, 60), {255, 0, 0, 255}));  // the cube
  EXPECT_TRUE(ColorNear(Pixel(150, 10), {0, 0, 255, 255}));  // the background

  // The letter's ink covers its outline box as laid out, to a pixel.
  const auto* label = world->Find("Label")->GetComponent<Text>();
  // The capital with its caron is one code point and must come out as one glyph. The check stops
  // the test, since the next line reads the first element.
  ASSERT_EQ(label->Layout().glyphs.size(), 1u);
  const Rect local = label->Layout().glyphs[0].quad;
  // The transformed origin gives the label's shift on the screen. Adding it alone to the glyph's
  // box is enough as long as the label is neither scaled nor rotated.
  const Vector3 offset = label->transform().LocalToWorldMatrix() * Vector4(0, 0, 0, 1);
  // The region stops before column 65, where the red cube begins; its pixels would otherwise count
  // as ink.
  const Rect ink = Ink(0, 0, 64, 120);
  EXPECT_NEAR(ink.XMin(), local.XMin() + offset.x, 1.0f);
  EXPECT_NEAR(ink.XMax(), local.XMax() + offset.x, 1.0f);
  EXPECT_NEAR(ink.YMin(), local.YMin() + offset.y, 1.0f);
  EXPECT_NEAR(ink.YMax(), local.YMax() + offset.y, 1.0f);
  EXPECT_GT(ink.Height(), 40.0f);  // the caron above the capital
}

TEST_F(GlUiRendererTest, EveryCzechLetterHasAGlyphInTheAtlas) {
  const auto font = Font::Load(Font::DefaultFont);
  ASSERT_NE(font, nullptr);
  for (const char32_t c : DecodeUtf8("AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽaábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž")) {
    // Names the letter in a failure message, as the checks below would show just numbers.
    SCOPED_TRACE(EncodeUtf8(std::u32string(1, c)));
    const int glyph = font->GlyphIndex(c);
    // Index 0 is the font's glyph for missing characters, so a letter without an outline of its
    // own shows up here.
    EXPECT_NE(glyph, 0);
    // Zero is not the name of a texture in OpenGL, so any other value means that the glyph got a
    // place in the atlas.
    EXPECT_NE(renderer->Atlas().Glyph(font, glyph, 20).texture, 0u);
  }
}

TEST_F(GlUiRendererTest, ImagesFillsGroupsMasksAndDrawOrder) {
  // A 2 x 1 picture: red on the left, white on the right.
  dir.Write("content/resources/Icons/Pair.png", TestSupport::Png(2, 1, {255, 0, 0, 255, 255, 255, 255, 255}));
  // Front is listed first and Back last, the reverse of how they must stack. Drawing in scene
  // order would let Back's grey cover everything, so the checks below hold if the sorting order
  // decides. Top and Hidden share one rectangle for the same reason.
  Scene(std::string(kOrthoCamera) + "," +
        Canvas("Front", R"({"type": "Canvas", "sortingOrder": 5})", Box("Top", 140, 100, 20, 20, ImageOf("[1, 0, 1, 1]"))) + "," +
        Canvas("Main", R"({"type": "Canvas"})",
               Box("Red", 0, 0, 40, 40, ImageOf("[1, 0, 0, 1]")) + "," +
               Box("Half", 40, 0, 40, 40, R"({"type": "Image", "color": [0, 1, 0, 1], "fillMethod": 0, "fillAmount": 0.5})") + "," +
               Box("Group", 80, 0, 40, 40, R"({"type": "CanvasGroup", "alpha": 0.5})", Box("White", 0, 0, 40, 40, ImageOf("[1, 1, 1, 1]"))) + "," +
               Box("Sprite", 120, 0, 40, 40, R"({"type": "Image", "sprite": "Icons/Pair"})") + "," +
               Box("Mask", 0, 60, 40, 40, R"({"type": "RectMask2D"})", Box("Wide", 0, 0, 80, 40, ImageOf("[1, 1, 0, 1]"))) + "," +
               Box("Under", 100, 60, 40, 40, ImageOf("[1, 0, 0, 1]")) + "," + Box("Over", 110, 70, 20, 20, ImageOf("[0, 1, 0, 1]")) + "," +
               Box("Hidden", 140, 100, 20, 20, ImageOf("[0, 0, 0, 1]"))) + "," +
        Canvas("Back", R"({"type": "Canvas", "sortingOrder": -1})", Box("Grey", 0, 0, 160, 120, ImageOf("[0.5, 0.5, 0.5, 1]"))));
  // The fill settings apply to an image of the filled type, which the JSON does not choose. Half
  // of the 40 pixels are then drawn, columns 40 to 59, so the probes at 50 and 70 fall on either
  // side of the edge.
  world->Find("Half")->GetComponent<Engine::Image>()->SetImageType(Engine::Image::Type::Filled);
  Draw();
  const Color32 grey{128, 128, 128, 255};
  EXPECT_TRUE(ColorNear(Pixel(20, 20), {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(Pixel(50, 20), {0, 255, 0, 255}));     // the filled half
  EXPECT_TRUE(ColorNear(Pixel(70, 20), grey));                 // the empty half shows the canvas behind
  // The group's alpha reaches its child: 0.5 x 255 + 0.5 x 128 = 191.5.
  EXPECT_TRUE(ColorNear(Pixel(100, 20), {191, 191, 191, 255}));  // half of white over grey
  // Each of the two picture pixels is stretched over 20 columns. The probes lie five columns or so
  // from the outer edges, far from the middle where filtering may mix the colours, and the wider
  // tolerance allows for a small blend.
  EXPECT_TRUE(ColorNear(Pixel(125, 20), {255, 0, 0, 255}, 8));  // the picture's left pixel on the left
  EXPECT_TRUE(ColorNear(Pixel(155, 20), {255, 255, 255, 255}, 8));
  EXPECT_TRUE(ColorNear(Pixel(20, 80), {255, 255, 0, 255}));    // inside the mask
  EXPECT_TRUE(ColorNear(Pixel(60, 80), grey));                  // clipped
  EXPECT_TRUE(ColorNear(Pixel(120, 80), {0, 255, 0, 255}));     // the later sibling on top
  // Four pixels inside the larger box and outside the smaller one, so the earlier sibling is still
  // there around the later one.
  EXPECT_TRUE(ColorNear(Pixel(104, 64), {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(Pixel(150, 110), {255, 0, 255, 255}));  // the canvas of the higher order on top
  EXPECT_TRUE(ColorNear(Pixel(80, 110), grey));                 // the lowest order under everything
}

TEST_F(GlUiRendererTest, RawImagesShowRenderTextures) {
  // The projector and its model stand together at x = 100, and no other camera is in the scene.
  Scene(R"({"name": "Projector", "transform": {"position": [100, 0, -5]}, "components": [{"type": "Camera",
             "orthographic": true, "orthographicSize": 1, "clearFlags": "SolidColor", "backgroundColor": [1, 1, 0, 1]}]},
           {"name": "Model", "transform": {"position": [100, 0, 0]}, "components": [{"type": "MeshFilter",
             "mesh": {"primitive": "box"}}, {"type": "MeshRenderer", "materials": [{"shader": "Unlit", "color": [1, 0, 0, 1]}]}]},)" +
        Canvas("Canvas", R"({"type": "Canvas"})", Box("View", 40, 0, 80, 80, R"({"type": "RawImage"})")));
  auto target = std::make_shared<RenderTexture>(64, 64, 16);
  // Redirected before Draw, as a camera without a target paints the screen and its yellow would
  // then reach pixel (20, 100).
  world->Find("Projector")->GetComponent<Camera>()->SetTargetTexture(target);
  world->Find("View")->GetComponent<RawImage>()->SetRenderTexture(target);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(80, 40), {255, 0, 0, 255}));  // the model in the middle of its picture
  // Four pixels in from the corner of the view, which starts at (40, 0). The square target fills
  // the square view without distortion.
  EXPECT_TRUE(ColorNear(Pixel(44, 4), {255, 255, 0, 255}));  // its camera's background
  EXPECT_TRUE(ColorNear(Pixel(20, 100), {0, 0, 0, 255}));    // no camera draws the rest
}

TEST_F(GlUiRendererTest, CameraAndWorldCanvasesMeetTheSceneDepth) {
  // The camera's canvas lies 10 in front of it, behind the cube at 5; the world canvas at 3.
  Scene(R"({"name": "Camera", "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 1, 1]}]},
           {"name": "Cube", "transform": {"position": [0, 0, 5]}, "components": [{"type": "MeshFilter",
             "mesh": {"primitive": "box"}}, {"type": "MeshRenderer", "materials": [{"shader": "Unlit", "color": [1, 0, 0, 1]}]}]},)" +
        Canvas("Backdrop", R"({"type": "Canvas", "renderMode": 1, "worldCamera": "Camera", "planeDistance": 10})",
               Box("Green", 0, 0, 160, 120, ImageOf("[0, 1, 0, 1]"))) + "," +
        R"({"name": "Sign", "transform": {"type": "RectTransform", "position": [-1, 0, 3], "sizeDelta": [0.5, 0.5]},
            "components": [{"type": "Canvas", "renderMode": 2}, {"type": "Image"}]})");
  Draw();
  // The two canvases are on opposite sides of the cube in depth, so a canvas simply painted over
  // the scene would turn this pixel green.
  EXPECT_TRUE(ColorNear(Pixel(80, 60), {255, 0, 0, 255}));      // the cube in front of the camera's canvas
  EXPECT_TRUE(ColorNear(Pixel(10, 10), {0, 255, 0, 255}));      // the camera's canvas over the background
  // The sign is nearer than the backdrop and left of the cube; its image sets no colour and shows
  // white.
  EXPECT_TRUE(ColorNear(Pixel(45, 60), {255, 255, 255, 255}));  // the world canvas
}

TEST_F(GlUiRendererTest, TheGlyphAtlasStartsOverOnceItsPagesAreFull) {
  const auto font = Font::Load(Font::DefaultFont);
  ASSERT_NE(font, nullptr);
  GlGlyphAtlas& atlas = renderer->Atlas();
  const int glyph = font->GlyphIndex(U'W');
  // A new size each time makes each request a new glyph, while a repeated size could be answered
  // from the atlas and never fill it. The loop ends at one page over the limit, so the atlas may
  // pass the limit within a frame and its textures stay valid for what is already queued.
  for (int size = 300; atlas.PageCount() <= GlGlyphAtlas::kMaxPages; ++size)
    ASSERT_NE(atlas.Glyph(font, glyph, size).texture, 0u);
  // The pages are dropped here, at the start of a frame, and not at the request that exceeded the
  // limit.
  atlas.BeginFrame();
  EXPECT_EQ(atlas.PageCount(), 0u);
  EXPECT_NE(atlas.Glyph(font, font->GlyphIndex(U'Ř'), 300).texture, 0u);
  EXPECT_EQ(atlas.PageCount(), 1u);
}

TEST_F(GlUiRendererTest, TheFocusRingOutlinesTheFocusedButtonAboveEveryCanvas) {
  // The button covers columns 40 to 99 and rows 40 to 69. Cover ends at column 38 and has a high
  // sorting order, so it lies under part of the ring's left side.
  Scene(std::string(kOrthoCamera) + R"(, {"name": "EventSystem", "components": [{"type": "EventSystem"}]},)" +
        Canvas("Main", R"({"type": "Canvas"})",
               Box("Target", 40, 40, 60, 30, ImageOf("[0.5, 0.5, 0.5, 1]") + R"(, {"type": "Button"})")) + "," +
        Canvas("Front", R"({"type": "Canvas", "sortingOrder": 100})", Box("Cover", 0, 0, 39, 120, ImageOf("[0, 1, 0, 1]"))));
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(70, 72), {0, 0, 255, 255}));  // above the button: the background
  world->input().KeyPress(KeyCode::Tab);
  Draw();
  // At 96 dots per inch: three pixels of amber just outside the button, one dark pixel around.
  const Color32 amber{255, 181, 0, 255};
  // The first pair is spelled out to give the list its element type. The points take the first and
  // last amber pixel on the top and right, then one each on the bottom and left; (38, 55) is
  // inside Cover and shows that the ring is drawn above that canvas.
  for (const auto& [x, y] : {std::pair{70, 70}, {70, 72}, {100, 55}, {102, 55}, {70, 37}, {38, 55}})
    EXPECT_TRUE(ColorNear(Pixel(x, y), amber)) << x << ", " << y;
  EXPECT_TRUE(ColorNear(Pixel(70, 73), {20, 15, 13, 255}));
  // Rows 70 to 72 are amber and row 73 is dark, so the background must be back by row 75.
  EXPECT_TRUE(ColorNear(Pixel(70, 75), {0, 0, 255, 255}));
  EXPECT_TRUE(ColorNear(Pixel(70, 55), {128, 128, 128, 255}));  // the button itself
}

}  // namespace
