#pragma once
// A sprite (or a plain colour without one), drawn over its rectangle, or a part of it when
// filled (radial fills sweep in the rectangle's normalised space, so 1/8 of a 360 fill
// reaches a corner whatever the aspect ratio).
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Picture.h"

namespace Engine {

// A corner of a UI shape: local position in its rectangle and texture coordinates (0..1,
// v from the bottom of the picture).
struct UIVertex {
  Vector2 position{0, 0};
  Vector2 uv{0, 0};
};

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins: horizontal Left 0, Right 1; vertical Bottom 0, Top 1; radial 90 the corner
  // BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; radial 180 the edge Bottom 0, Left 1,
  // Top 2, Right 3; radial 360 the start Bottom 0, Right 1, Top 2, Left 3.

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value);
  // The resource path of the sprite's picture ("" without one); setting it loads the picture.
  const std::string& SpritePath() const { return spritePath; }
  void SetSpritePath(const std::string& path);

  Type ImageType() const { return type; }
  void SetImageType(Type value) { type = value; }
  FillMethod GetFillMethod() const { return fillMethod; }
  void SetFillMethod(FillMethod value) { fillMethod = value; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);
  int FillOrigin() const { return fillOrigin; }
  void SetFillOrigin(int value) { fillOrigin = value; }
  bool FillClockwise() const { return fillClockwise; }
  void SetFillClockwise(bool value) { fillClockwise = value; }
  // Draws the sprite at its own aspect ratio inside the rectangle (placed by the pivot).
  bool PreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value) { preserveAspect = value; }

  // Sprite pixels per UI unit: the sprite's density over the canvas's reference density.
  float PixelsPerUnit() const;
  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();
  // The shape to draw as a triangle fan around its first vertex; empty when nothing is
  // visible (a fill amount of 0). The second form refills out, keeping its storage.
  std::vector<UIVertex> FillPolygon() const;
  void FillPolygon(std::vector<UIVertex>& out) const;

  float PreferredWidth() const override;
  float PreferredHeight() const override;
  static void DeclareFields(FieldList& fields);

 private:
  Engine::Rect DrawingRect() const;

  std::shared_ptr<Sprite> sprite;
  std::string spritePath;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
};

}  // namespace Engine
