#pragma once
// A text element: UTF-8 text in a font from the content at a size in pixels per em, laid
// out in its rectangle (see TextLayout.h). Its preferred width is the widest line without
// wrapping, its preferred height the height at the rectangle's current width; a
// ContentSizeFitter turns them into its size. Layout() is what the renderer draws: the lines
// and every glyph's pen position and box in the rectangle's local space.
//
// The world's text scale (UIModule::TextScale) enlarges the font size. The preferred sizes use
// the whole enlarged size; the layout uses the largest size between the font size and the
// enlarged one at which the text stays inside its rectangle in each direction in which it fits
// at the font size itself, so a larger text never breaks out of a panel.
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextLayout.h"

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& GetText() const { return text; }
  void SetText(const std::string& value);
  // Resource path of the regular face; the styles use "<path>-Bold", "-Oblique" and
  // "-BoldOblique" when those exist.
  const std::string& FontPath() const { return fontPath; }
  void SetFontPath(const std::string& value);
  FontStyle GetFontStyle() const { return fontStyle; }
  void SetFontStyle(FontStyle value);
  int FontSize() const { return fontSize; }
  void SetFontSize(int value);
  float LineSpacing() const { return lineSpacing; }
  void SetLineSpacing(float value);
  TextAnchor Alignment() const { return alignment; }
  void SetAlignment(TextAnchor value);
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode value);
  VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode value);

  // The face in use (none when no font could be loaded).
  std::shared_ptr<Font> GetFont() const;
  // The text laid out in the current rectangle, and the size it was laid out at.
  const TextLayout& Layout() const;
  float LayoutFontSize() const;
  // The world's text scale changed.
  void OnTextScaleChanged() { Changed(); }

  float PreferredWidth() const override;
  float PreferredHeight() const override;
  static void DeclareFields(FieldList& fields);

 private:
  // At the font size times the world's text scale.
  TextSettings Settings() const;
  float FittedFontSize(const TextSettings& scaled, const Engine::Rect& area) const;
  void Changed();

  std::string text;
  std::string fontPath = Font::DefaultFont;
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  mutable std::shared_ptr<Font> font;
  mutable bool fontResolved = false;
  mutable std::u32string codepoints;
  mutable bool codepointsValid = false;
  mutable TextLayout layout;
  mutable bool layoutValid = false;
  mutable Engine::Rect layoutArea;
  mutable float layoutFontSize = 0;
  mutable float preferredWidth = -1;  // -1: not measured since the last change
};

}  // namespace Engine
