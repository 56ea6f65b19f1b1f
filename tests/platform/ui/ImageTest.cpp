/*
 * Checks how images take their sprites and sizes from PNG files in the content folder, and which
 * polygon a partly filled image draws. WritePicture encodes the files at run time, so no stored
 * pictures are needed. Positions reduces a fill polygon to its corner points, which are compared
 * with shapes worked out by hand. The fill test changes one image step by step, so a setting stays
 * in force until a later line replaces it and the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <vector>

#include "support/UIFixture.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {

class ImageTest : public UITests::UITest {
 protected:
  // A PNG of the given size under content/resources.
  void WritePicture(const std::string& resourcePath, int width, int height) {
    // Four bytes per pixel, all with the same value, because the checks look at sizes and not at
    // colours.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 200);
    std::string png;
    // The encoder hands its bytes to the callback, which appends them to the string passed as
    // context. The lambda must capture nothing, or it would not convert to the C function pointer
    // that stb takes. The last argument is the length of a row in bytes.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
        &png, width, height, 4, pixels.data(), width * 4);
    dir.Write("content/resources/" + resourcePath + ".png", png);
  }
  std::vector<Vector2> Positions(const Image& image) {
    // Keeps the order of the corners, since the comparisons go index by index.
    std::vector<Vector2> out;
    for (const UIVertex& v : image.FillPolygon()) out.push_back(v.position);
    return out;
  }
};

TEST_F(ImageTest, SpritesComeFromContentPicturesWithTheirPixelSize) {
  WritePicture("Icons/Turbine", 64, 32);
  RectTransform* canvas = MakeCanvas();
  RectTransform* rect = MakeRect("Icon", canvas);
  auto* image = rect->gameObject().AddComponent<Image>();
  image->SetSpritePath("Icons/Turbine");
  ASSERT_NE(image->GetSprite(), nullptr);
  // The sprite is named after the last part of the path, without its folder.
  EXPECT_EQ(image->GetSprite()->name, "Turbine");
  EXPECT_EQ(image->GetSprite()->Width(), 64);
  EXPECT_EQ(image->GetSprite()->picture->Pixels().size(), 64u * 32u * 4u);
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 64);
  image->SetNativeSize();
  EXPECT_EQ(rect->Size(), Vector2(64, 32));
  // The canvas's reference density scales the preferred size (inches: 100 / 96 reference pixels per unit).
  auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler->SetDefaultSpriteDPI(96);
  scaler->SetPhysicalUnit(CanvasScaler::Unit::Inches);
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
  // 64 pixels at 96 per inch come to about 0.667 units.
  EXPECT_NEAR(image->PreferredWidth(), 64 / 96.0f, 1e-5f);

  auto* raw = MakeRect("Photo", canvas)->gameObject().AddComponent<RawImage>();
  raw->SetTexturePath("Icons/Turbine");
  raw->SetNativeSize();
  EXPECT_EQ(RectTransformOf(*raw)->Size(), Vector2(64, 32));
  raw->SetRenderTexture(std::make_shared<RenderTexture>(128, 96));  // shown in place of the picture
  raw->SetNativeSize();
  EXPECT_EQ(RectTransformOf(*raw)->Size(), Vector2(128, 96));

  LogCapture log;
  image->SetSpritePath("Icons/Missing");
  // A failed load leaves no sprite at all, not the one loaded before.
  EXPECT_EQ(image->GetSprite(), nullptr);
  EXPECT_TRUE(log.Contains("Picture 'Icons/Missing' not found"));
  // This file exists but can't be decoded, which ends in the same null sprite with a different
  // message.
  dir.Write("content/resources/Icons/Broken.png", "not a picture");
  image->SetSpritePath("Icons/Broken");
  EXPECT_EQ(image->GetSprite(), nullptr);
  EXPECT_TRUE(log.Contains("couldn't be read"));
}

TEST_F(ImageTest, FillsCutTheRectangleByAmountMethodAndOrigin) {
  RectTransform* rect = MakeRect("Gauge", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
  auto* image = rect->gameObject().AddComponent<Image>();
  // The pivot is 0, so local positions start at the lower-left corner. The corners run clockwise
  // from there.
  EXPECT_EQ(Positions(*image), (std::vector<Vector2>{{0, 0}, {0, 100}, {200, 100}, {200, 0}}));
  image->SetImageType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  // A quarter of the width of 200 is 50, so x runs from 0 to 50. With the origin on the right it
  // runs from 150 to 200.
  image->SetFillAmount(0.25f);
  EXPECT_EQ(Positions(*image), (std::vector<Vector2>{{0, 0}, {0, 100}, {50, 100}, {50, 0}}));
  image->SetFillOrigin(1);  // from the right
  EXPECT_EQ(Positions(*image), (std::vector<Vector2>{{150, 0}, {150, 100}, {200, 100}, {200, 0}}));
  image->SetFillMethod(Image::FillMethod::Vertical);
  image->SetFillAmount(1.5f);  // clamped
  EXPECT_EQ(image->FillAmount(), 1);
  image->SetFillAmount(0);
  // An amount of 0 gives no vertices, not a polygon of zero area.
  EXPECT_TRUE(image->FillPolygon().empty());

  // Radial 360 from the bottom, clockwise: an eighth reaches the bottom-left corner.
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillOrigin(0);
  // An eighth of a turn is 45 degrees, yet from the centre of this 200 x 100 rect the corner lies
  // about 63 degrees from straight down. The sweep reaches it because the angle is taken in a
  // square that is then stretched to the rect.
  image->SetFillAmount(0.125f);
  auto fan = Positions(*image);
  ASSERT_EQ(fan.size(), 3u);
  EXPECT_TRUE(VectorNear(fan[0], Vector2(100, 50), 1e-3f));
  EXPECT_TRUE(VectorNear(fan[1], Vector2(100, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(fan[2], Vector2(0, 0), 1e-3f));
  image->SetFillAmount(0.5f);
  fan = Positions(*image);
  ASSERT_EQ(fan.size(), 5u);  // centre, bottom middle, two left corners, top middle
  EXPECT_TRUE(VectorNear(fan[2], Vector2(0, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(fan[3], Vector2(0, 100), 1e-3f));
  EXPECT_TRUE(VectorNear(fan[4], Vector2(100, 100), 1e-3f));
  // Radial 90 from the bottom-left corner, counter-clockwise: from the bottom edge up.
  image->SetFillMethod(Image::FillMethod::Radial90);
  image->SetFillClockwise(false);
  // The stretched square applies here too: half of the quarter turn ends exactly in the opposite
  // corner, (200, 100), and leaves the lower-right triangle.
  image->SetFillAmount(0.5f);
  fan = Positions(*image);
  ASSERT_EQ(fan.size(), 3u);
  EXPECT_TRUE(VectorNear(fan[0], Vector2(0, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(fan[1], Vector2(200, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(fan[2], Vector2(200, 100), 1e-3f));
  // A full radial 180 on the bottom edge covers the whole rectangle.
  image->SetFillMethod(Image::FillMethod::Radial180);
  // Still counter-clockwise from the call above, so the fan starts at the middle of the bottom
  // edge, goes to the right corner first and comes round over the top to (0, 0).
  image->SetFillAmount(1);
  fan = Positions(*image);
  ASSERT_EQ(fan.size(), 5u);
  EXPECT_TRUE(VectorNear(fan[0], Vector2(100, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(fan[1], Vector2(200, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(fan[4], Vector2(0, 0), 1e-3f));
  // A vertex's uv is its share of the rect, so (200, 100) maps to (1, 1) and a cut image shows the
  // matching part of the picture instead of a squeezed whole.
  for (const UIVertex& v : image->FillPolygon()) EXPECT_TRUE(VectorNear(v.uv, v.position / Vector2(200, 100), 1e-5f));
}

}  // namespace
