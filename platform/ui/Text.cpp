/*
 * Turns the fields of a text element into a laid-out text and its preferred sizes, computing each
 * on demand and caching most results. A setter stores its value, drops the caches that depend on
 * it and ends in Changed(). The const getters rebuild what is missing. The layout and both
 * preferred sizes go through Settings(), which resolves the font, applies the text scale and
 * refreshes the decoded text, so codepoints may be read only after it has run.
 */
#include "platform/ui/Text.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Text, "Text")

void Text::DeclareFields(FieldList& f) {
  Graphic::DeclareFields(f);
  // Bound to the setters and not to the members, so a value written by field name drops the caches
  // too.
  f.AddProperty("text", &Text::GetText, &Text::SetText);
  f.AddProperty("font", &Text::FontPath, &Text::SetFontPath);
  f.AddProperty("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle);
  f.AddProperty("fontSize", &Text::FontSize, &Text::SetFontSize);
  f.AddProperty("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
  f.AddProperty("alignment", &Text::Alignment, &Text::SetAlignment);
  f.AddProperty("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow);
  f.AddProperty("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow);
}

void Text::Changed() {
  layoutValid = false;
  // The preferred height has no cache to drop, because it also depends on the rectangle's width.
  preferredWidth = -1;
  SetLayoutDirty();
}

void Text::SetText(const std::string& value) {
  if (value == text) return;
  text = value;
  // Decoding waits for the next Settings(), so several changes between two reads cost one decode.
  codepointsValid = false;
  Changed();
}

void Text::SetFontPath(const std::string& value) {
  if (value == fontPath) return;
  fontPath = value;
  fontResolved = false;
  Changed();
}

void Text::SetFontStyle(FontStyle value) {
  if (value == fontStyle) return;
  fontStyle = value;
  fontResolved = false;
  Changed();
}

void Text::SetFontSize(int value) {
  if (value == fontSize) return;
  fontSize = value;
  Changed();
}

void Text::SetLineSpacing(float value) {
  if (value == lineSpacing) return;
  lineSpacing = value;
  Changed();
}

void Text::SetAlignment(TextAnchor value) {
  if (value == alignment) return;
  alignment = value;
  Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
  if (value == horizontalOverflow) return;
  horizontalOverflow = value;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode value) {
  if (value == verticalOverflow) return;
  verticalOverflow = value;
  Changed();
}

// A failed load is remembered as well: fontResolved is set even when font stays null, and the next
// try comes only after the path or the style changes.
std::shared_ptr<Font> Text::GetFont() const {
  if (fontResolved) return font;
  static const char* const suffixes[] = {"", "-Bold", "-Oblique", "-BoldOblique"};
  // The style's value is the index: bold is bit 1, italic bit 2, so BoldAndItalic (3) picks
  // "-BoldOblique". The mask keeps a value outside the enum within the four entries.
  const char* suffix = suffixes[static_cast<int>(fontStyle) & 3];
  font = *suffix ? Font::Load(fontPath + suffix, false) : nullptr;
  if (!font) font = Font::Load(fontPath);
  fontResolved = true;
  return font;
}

TextSettings Text::Settings() const {
  TextSettings s;
  s.font = GetFont();
  // A size of 14 at scale 1.5 gives 21. The caches don't record the scale, so a new scale takes
  // effect only through OnTextScaleChanged().
  s.fontSize = static_cast<float>(fontSize) * UIModule::Of(gameObject().world()).TextScale();
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  if (!codepointsValid) {
    codepoints = DecodeUtf8(text);
    codepointsValid = true;
  }
  return s;
}

const TextLayout& Text::Layout() const {
  const RectTransform* rect = GetRectTransform();
  const Engine::Rect area = rect ? rect->GetRect() : Engine::Rect();
  // The rectangle is compared on each call, so a resize needs no Changed() to be noticed.
  if (!layoutValid || !(area == layoutArea)) {
    TextSettings settings = Settings();
    // Must follow Settings(), since the fitting measures codepoints.
    settings.fontSize = FittedFontSize(settings, area);
    layout = TextGenerator::Layout(codepoints, settings, area);
    layoutArea = area;
    layoutFontSize = settings.fontSize;
    layoutValid = true;
  }
  return layout;
}

float Text::LayoutFontSize() const {
  Layout();
  return layoutFontSize;
}

// Tries sizes downwards in steps of one pixel: 14 enlarged to 21 tries 21, 20 and so on to 15,
// then settles for 14. A scale of 1 or less leaves the size as it is.
float Text::FittedFontSize(const TextSettings& scaled, const Engine::Rect& area) const {
  const float base = static_cast<float>(fontSize);
  if (scaled.fontSize <= base || !scaled.font) return scaled.fontSize;
  constexpr float slack = 0.5f;
  TextSettings s = scaled;
  const auto fitsWide = [&](float size) {
    s.fontSize = size;
    return TextGenerator::PreferredWidth(codepoints, s) <= area.Width() + slack;
  };
  const auto fitsHigh = [&](float size) {
    s.fontSize = size;
    return TextGenerator::PreferredHeight(codepoints, s, area.Width()) <= area.Height() + slack;
  };
  // Wrapped lines follow the width; only the height can overflow then.
  const bool keepWidth = horizontalOverflow == HorizontalWrapMode::Overflow && fitsWide(base);
  // Text already too high at the base size puts no limit on the height; if the width sets none
  // either, the full enlarged size is taken.
  const bool keepHeight = fitsHigh(base);
  for (float size = scaled.fontSize; size > base; size -= 1)
    if ((!keepWidth || fitsWide(size)) && (!keepHeight || fitsHigh(size))) return size;
  return base;
}

float Text::PreferredWidth() const {
  if (preferredWidth < 0) {
    const TextSettings settings = Settings();
    preferredWidth = TextGenerator::PreferredWidth(codepoints, settings);
  }
  return preferredWidth;
}

// Measured anew on each call, as the rectangle's width can change without a setter being called.
float Text::PreferredHeight() const {
  const TextSettings settings = Settings();
  const RectTransform* rect = GetRectTransform();
  return TextGenerator::PreferredHeight(codepoints, settings, rect ? rect->Width() : 0.0f);
}

}  // namespace Engine
