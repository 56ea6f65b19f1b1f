/*
 * Checks text measuring, line breaking, glyph placement and the fitters that size rectangles,
 * mostly against numbers taken from the font file by a second route. The fixture copies the fonts
 * into the test directory, then Reference parses the same font file with stb_truetype and adds up
 * advances and kerning, so an error in the engine's own measuring cannot hide in the expected
 * value. Tests build a canvas, rectangles and a Text, change one property at a time and read
 * PreferredWidth, PreferredHeight or Layout again. Those reads see a change at once, whereas a
 * ContentSizeFitter resizes its rectangle in a layout pass, so such tests force a rebuild or run a
 * frame first.
 */
#include <gtest/gtest.h>

#include <stb/stb_truetype.h>

#include "support/ContentFonts.h"
#include "support/UIFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIModule.h"

using namespace Engine;
namespace {

// Accented letters take two bytes each in UTF-8, so measuring bytes instead of code points would
// give a wrong width. The two spaces offer two places to wrap.
constexpr const char* kTitle = "Přečerpávací vodní elektrárna";
const std::string kFontFolder = TestSupport::kContentFontFolder;
const std::string kFontFile = kFontFolder + "DejaVuSans.ttf";

class TextTest : public UITests::UITest {
 protected:
  // The inherited set-up runs first because the copy below writes into the inherited dir.
  void SetUp() override {
    UITest::SetUp();
    TestSupport::CopyContentFonts(dir);
  }
};

// Width and line height straight from the font's tables (hmtx, kerning, hhea), per code point.
struct Reference {
  // Must outlive info and stay in place: stb_truetype keeps a pointer into this buffer rather than
  // a copy. For the same reason a Reference should not be copied, as the copy's info would still
  // point into the first buffer.
  std::string bytes = *ReadFileBytes(kFontFile);
  stbtt_fontinfo info{};
  Reference() {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0));
  }
  // Adds up whole font units and scales once at the end, so no rounding builds up along the line.
  // For "AV" that is advance(A) + kern(A, V) + advance(V); the last letter has no right neighbour
  // and so no kerning. Empty text gives 0.
  float Width(const std::u32string& text, float size) const {
    // The size is that of the em square, not the distance from ascent to descent, which
    // stb_truetype scales with a different function.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, size);
    int units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&info, static_cast<int>(text[i]), &advance, &bearing);
      units += advance;
      if (i + 1 < text.size())
        units += stbtt_GetCodepointKernAdvance(&info, static_cast<int>(text[i]), static_cast<int>(text[i + 1]));
    }
    return static_cast<float>(units) * scale;
  }
  float LineHeight(float size) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // The descent is negative in the font's table, so subtracting it adds the part below the
    // baseline.
    return static_cast<float>(ascent - descent + gap) * stbtt_ScaleForMappingEmToPixels(&info, size);
  }
};

// Leaves wrapping, alignment and overflow at the component's defaults; tests that depend on
// another mode set it themselves. The component belongs to the game object, so the returned
// pointer is not to be deleted.
Text* MakeText(RectTransform* rect, const std::string& value, int size) {
  auto* text = rect->gameObject().AddComponent<Text>();
  text->SetFontSize(size);
  text->SetText(value);
  return text;
}

TEST_F(TextTest, MeasuresCzechTextWithTheFontsOwnMetrics) {
  const Reference reference;
  RectTransform* canvas = MakeCanvas();
  Text* text = MakeText(MakeRect("Title", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {2000, 200}),
                        kTitle, 24);
  const float expected = reference.Width(DecodeUtf8(kTitle), 24);
  EXPECT_NEAR(text->PreferredWidth(), expected, 1e-3f);
  EXPECT_NEAR(text->PreferredHeight(), reference.LineHeight(24), 1e-4f);
  text->SetFontSize(48);
  // Twice the size must give exactly twice the width, which would fail if advances were rounded to
  // whole pixels. The tolerance doubles along with the value.
  EXPECT_NEAR(text->PreferredWidth(), 2 * expected, 2e-3f);
  text->SetFontStyle(FontStyle::Bold);
  // The same string is wider in bold, which shows that the style reaches the measuring and not
  // just the drawing.
  EXPECT_GT(text->PreferredWidth(), 2 * expected);
}

TEST_F(TextTest, FontsCoverEveryCzechLetterAndTheNoBreakSpace) {
  const std::u32string letters = DecodeUtf8("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž\u00A0");
  // 15 capitals, 15 small letters and the no-break space. A different count would mean that the
  // literal was decoded wrongly and that the loop below tests other characters.
  ASSERT_EQ(letters.size(), 31u);
  for (const char* path : {"Fonts/DejaVuSans", "Fonts/DejaVuSans-Bold"}) {
    auto font = Font::Load(path);
    ASSERT_NE(font, nullptr) << path;
    // Glyph 0 is the "missing character" glyph of a TrueType font, so any other index means the
    // letter is there.
    for (char32_t c : letters) EXPECT_NE(font->GlyphIndex(c), 0) << path << " lacks U+" << std::hex << static_cast<unsigned>(c);
  }
  // Fonts of the content come first.
  dir.Write("content/resources/Fonts/Title.ttf", *ReadFileBytes(kFontFolder + "DejaVuSans-Bold.ttf"));
  auto title = Font::Load("Fonts/Title");
  auto bold = Font::Load("Fonts/DejaVuSans-Bold");
  ASSERT_NE(title, nullptr);
  // Title.ttf was written with the bold font's bytes, so equal advances show that the name led to
  // the file in the content folder.
  EXPECT_EQ(title->Advance(title->GlyphIndex(U'W'), 20), bold->Advance(bold->GlyphIndex(U'W'), 20));
  // The capture has to exist before the failing load to receive its message.
  LogCapture log;
  EXPECT_EQ(Font::Load("Fonts/NoSuchFont"), nullptr);
  EXPECT_TRUE(log.Contains("Font 'Fonts/NoSuchFont' not found"));
}

TEST_F(TextTest, WrapsAtSpacesButNotAtNoBreakSpacesAndBreaksLongWords) {
  const Reference reference;
  const float size = 20;
  // Wide enough for either pair of neighbouring words but not for all three. The first pair has to
  // fit for the plain text, the second for the glued one; the extra pixel keeps rounding from
  // deciding the break.
  const float limit = std::max(reference.Width(DecodeUtf8("Přečerpávací vodní"), size),
                               reference.Width(DecodeUtf8("vodní elektrárna"), size)) + 1;
  RectTransform* canvas = MakeCanvas();
  RectTransform* rect = MakeRect("T", canvas, {0, 0}, {0, 0}, {0, 1}, {0, 700}, {limit, 400});
  Text* text = MakeText(rect, kTitle, 20);

  // Rebuilds a line's text from its glyphs. All lines share one glyph array, so a line's glyphs
  // start at its firstGlyph and not at 0. The space at which a line was wrapped does not appear in
  // the result.
  const auto lineText = [&](const TextLayout& layout, std::size_t l) {
    std::u32string s;
    for (int g = 0; g < layout.lines[l].glyphCount; ++g)
      s.push_back(layout.glyphs[static_cast<std::size_t>(layout.lines[l].firstGlyph + g)].codepoint);
    return EncodeUtf8(s);
  };
  // Layout() hands out a reference, so its lines are read before the text or the rectangle changes
  // again.
  const TextLayout& plain = text->Layout();
  ASSERT_EQ(plain.lines.size(), 2u);
  EXPECT_EQ(lineText(plain, 0), "Přečerpávací vodní");
  EXPECT_EQ(lineText(plain, 1), "elektrárna");
  const float lineHeight = reference.LineHeight(size);
  EXPECT_NEAR(text->PreferredHeight(), 2 * lineHeight, 1e-3f);
  text->SetLineSpacing(1.5f);
  // The spacing stretches the step from one line to the next but not the last line itself: 1.5 + 1
  // = 2.5 line heights for two lines, not 3.
  EXPECT_NEAR(text->PreferredHeight(), lineHeight * 2.5f, 1e-3f);

  // With the second gap closed to breaking, the first space is the one place left to wrap, and
  // "vodní" moves down together with its neighbour.
  text->SetText("Přečerpávací vodní\u00A0elektrárna");
  const TextLayout& glued = text->Layout();
  ASSERT_EQ(glued.lines.size(), 2u);
  EXPECT_EQ(lineText(glued, 0), "Přečerpávací");
  EXPECT_EQ(lineText(glued, 1), "vodní\u00A0elektrárna");

  // A word wider than the line breaks between letters; a line feed always breaks.
  rect->SetSizeDelta({30, 400});
  text->SetText("elektrárna\nA");
  const TextLayout& narrow = text->Layout();
  std::string joined;
  for (std::size_t l = 0; l < narrow.lines.size(); ++l) {
    joined += lineText(narrow, l);
    // A line holding a single glyph is exempt, since a letter cannot be divided even when it is
    // wider than the rectangle.
    if (narrow.lines[l].glyphCount > 1) {
      EXPECT_LE(narrow.lines[l].width, 30.0f + 1e-3f);
    }
  }
  EXPECT_GT(narrow.lines.size(), 3u);
  // No letter is lost or doubled at the forced breaks, and the line feed leaves no glyph behind.
  EXPECT_EQ(joined, "elektrárnaA");
  EXPECT_EQ(lineText(narrow, narrow.lines.size() - 1), "A");
  // Without wrapping only the line feed breaks.
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(text->Layout().lines.size(), 2u);
}

// Spaces inside and before the text count, each one; spaces at a line's end do not, neither
// before a line feed nor at a wrap point.
TEST_F(TextTest, MeasuresDoubleSpacesButNotTrailingOnes) {
  const Reference reference;
  const float size = 20;
  RectTransform* canvas = MakeCanvas();
  RectTransform* rect = MakeRect("T", canvas, {0, 0}, {0, 0}, {0, 1}, {0, 700}, {5000, 400});
  Text* text = MakeText(rect, "", 20);
  // Keeps the rectangle's width out of the first part, so that a line ends at a line feed or at
  // the end of the text.
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  const struct {
    const char* text;
    const char* measured;  // what the width is made of
  } cases[] = {
      {"vodní  elektrárna", "vodní  elektrárna"},
      {"vodní   elektrárna", "vodní   elektrárna"},
      {"  vodní", "  vodní"},
      {"vodní ", "vodní"},
      {"vodní   ", "vodní"},
      {"vodní  \nA", "vodní"},
      {"   ", ""},
  };
  // The expected width comes from the second string of a case: "vodní   " must measure like
  // "vodní", and three spaces alone measure 0.
  for (const auto& c : cases) {
    text->SetText(c.text);
    EXPECT_NEAR(text->PreferredWidth(), reference.Width(DecodeUtf8(c.measured), size), 1e-3f) << '"' << c.text << '"';
  }
  // Guards the reference itself: if it gave two spaces the width of one, the cases above would
  // prove nothing.
  EXPECT_GT(reference.Width(U"a  b", size), reference.Width(U"a b", size));

  // Wrapped between the words, the line ends before the spaces and the next begins after them.
  const float limit = reference.Width(DecodeUtf8("Přečerpávací  vodní"), size) - 1;
  // One pixel short of the whole text, so it has to wrap at the double space.
  rect->SetSizeDelta({limit, 400});
  text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  text->SetText("Přečerpávací  vodní");
  const TextLayout& layout = text->Layout();
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_NEAR(layout.lines[0].width, reference.Width(DecodeUtf8("Přečerpávací"), size), 1e-3f);
  EXPECT_NEAR(layout.lines[1].width, reference.Width(DecodeUtf8("vodní"), size), 1e-3f);
  // Neither of the two spaces is carried over to the start of the second line.
  EXPECT_EQ(layout.glyphs[static_cast<std::size_t>(layout.lines[1].firstGlyph)].codepoint, U'v');
}

TEST_F(TextTest, PlacesGlyphsByAlignmentAndTruncatesLinesThatDoNotFit) {
  const Reference reference;
  RectTransform* canvas = MakeCanvas();
  RectTransform* rect = MakeRect("T", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
  Text* text = MakeText(rect, "AV A", 30);
  text->SetAlignment(TextAnchor::MiddleCenter);
  const TextLayout& layout = text->Layout();
  ASSERT_EQ(layout.lines.size(), 1u);
  const float width = reference.Width(U"AV A", 30);
  EXPECT_NEAR(layout.lines[0].width, width, 1e-3f);
  // With the pivot in the middle, layout coordinates start at the rectangle's centre, so a centred
  // line begins half its width to the left.
  EXPECT_NEAR(layout.lines[0].left, -width / 2, 1e-3f);
  const float lineHeight = reference.LineHeight(30);
  EXPECT_NEAR(layout.height, lineHeight, 1e-4f);
  auto font = text->GetFont();
  // The line's box is centred as well: its top lies half a line height above the centre, and the
  // baseline one ascent below that top.
  EXPECT_NEAR(layout.lines[0].baseline, lineHeight / 2 - font->Ascent(30), 1e-3f);
  // The space counts as a glyph, though it has nothing to draw.
  ASSERT_EQ(layout.glyphs.size(), 4u);
  // Pens advance by the advance widths with the A-V kerning in between.
  EXPECT_NEAR(layout.glyphs[1].pen.x - layout.glyphs[0].pen.x, reference.Width(U"AV", 30) - reference.Width(U"V", 30),
              1e-3f);
  EXPECT_GT(layout.glyphs[0].quad.Width(), 0);
  EXPECT_EQ(layout.glyphs[2].quad.Width(), 0);  // the space has no outline

  text->SetText("A\nB\nC");
  text->SetAlignment(TextAnchor::UpperRight);
  EXPECT_EQ(text->Layout().lines.size(), 2u);  // 100 pixels hold two lines of 30
  // Left plus width is the line's right end, which must meet the rectangle's right edge at 600 / 2
  // = 300.
  EXPECT_NEAR(text->Layout().lines[0].left + text->Layout().lines[0].width, 300, 1e-3f);
  // The first line hangs from the top edge, at 100 / 2 = 50 above the centre.
  EXPECT_NEAR(text->Layout().lines[0].baseline, 50 - font->Ascent(30), 1e-3f);
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(text->Layout().lines.size(), 3u);
  // Truncation drops lines from the layout; the stored text stays whole.
  EXPECT_EQ(text->GetText(), "A\nB\nC");
}

TEST_F(TextTest, ContentSizeFitterAppliesTheMeasuredSizeOnRequestAndAfterTheFrame) {
  const Reference reference;
  RectTransform* canvas = MakeCanvas();
  RectTransform* rect = MakeRect("Badge", canvas);
  Text* text = MakeText(rect, "Turbína", 24);
  auto* fitter = rect->gameObject().AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // Runs the layout pass at once, so the size can be read without a frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  EXPECT_NEAR(rect->Width(), reference.Width(U"Turbína", 24), 1e-3f);
  EXPECT_NEAR(rect->Height(), reference.LineHeight(24), 1e-3f);
  // Both fits are on, so the fitter claims width and height of the size and nothing else of the
  // rectangle.
  EXPECT_EQ(rect->DrivenProperties(), DrivenTransformProperties::SizeDelta);

  text->SetText(kTitle);
  EXPECT_NEAR(rect->Width(), reference.Width(U"Turbína", 24), 1e-3f);  // not before the layout pass
  Frames(1);
  EXPECT_NEAR(rect->Width(), reference.Width(DecodeUtf8(kTitle), 24), 1e-3f);

  // A fixed width: the height follows the wrapped lines.
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
  // The width is free to set now that the horizontal fit is off. It has to be in place before the
  // vertical step, because the wrapping, and with it the height, depends on it.
  rect->SetSizeDelta({120, 10});
  fitter->SetLayoutVertical();
  EXPECT_NEAR(rect->Height(), text->PreferredHeight(), 1e-4f);
  EXPECT_GE(text->Layout().lines.size(), 3u);
  // Multiplies by the actual number of lines, so the check holds however the long first word is
  // broken.
  EXPECT_NEAR(rect->Height(), reference.LineHeight(24) * static_cast<float>(text->Layout().lines.size()), 1e-3f);
}

TEST_F(TextTest, AspectRatioFitterFollowsOneSideOrTheParent) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("Parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  RectTransform* rect = MakeRect("Picture", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 10});
  auto* fitter = rect->gameObject().AddComponent<AspectRatioFitter>();
  fitter->SetAspectRatio(2);
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
  // The height is width / ratio, 100 / 2 = 50; the old height of 10 has no say. No frame is
  // needed, as the fitter applies its settings at once.
  EXPECT_EQ(rect->Size(), Vector2(100, 50));
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
  EXPECT_EQ(rect->Size(), Vector2(400, 200));
  fitter->SetAspectRatio(1);
  // At ratio 1 the largest square inside 400 x 200 has sides of 200; enveloping the same parent
  // takes the longer side, 400.
  EXPECT_EQ(rect->Size(), Vector2(200, 200));
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
  EXPECT_EQ(rect->Size(), Vector2(400, 400));
  parent->SetSizeDelta({100, 300});  // follows the parent's size
  EXPECT_EQ(rect->Size(), Vector2(300, 300));
}

// The text scale enlarges what sizes itself to the text, and a text in a fixed rectangle only
// as far as it stays inside in each direction in which it fitted at its own size.
TEST_F(TextTest, TheTextScaleGrowsTextsWithoutLettingThemLeaveTheirRectangles) {
  const Reference reference;
  RectTransform* canvas = MakeCanvas();
  RectTransform* badge = MakeRect("Badge", canvas);
  MakeText(badge, "Turbína", 20);
  auto* fitter = badge->gameObject().AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // One line with room for a little more, but not for half as much again.
  RectTransform* label = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                  {reference.Width(U"Turbína", 20) * 1.2f, reference.LineHeight(20) * 1.6f});
  // The width runs out first: with 1.2 times the room the size can grow from 20 to about 24, short
  // of the 30 that the scale asks for.
  Text* labelText = MakeText(label, "Turbína", 20);
  labelText->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  // Wrapped in a box two lines high.
  RectTransform* box = MakeRect("Box", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                {160, reference.LineHeight(20) * 2.2f});
  // Two lines at size 20 fill 2 of the 2.2 line heights, which leaves room up to about size 22.
  Text* boxText = MakeText(box, "Vodní elektrárna", 20);
  // Too high for its rectangle already: only its width is kept.
  RectTransform* tight = MakeRect("Tight", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                  {400, 10});
  Text* tightText = MakeText(tight, "Turbína", 20);
  tightText->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  tightText->SetVerticalOverflow(VerticalWrapMode::Overflow);
  Frames(1);
  // Fixes the starting point: the later check for cut-off lines means something only if there were
  // two to begin with.
  ASSERT_EQ(boxText->Layout().lines.size(), 2u);

  UIModule::Current().SetTextScale(1.5f);
  Frames(1);
  EXPECT_NEAR(badge->Width(), reference.Width(U"Turbína", 30), 1e-3f);
  EXPECT_NEAR(badge->Height(), reference.LineHeight(30), 1e-3f);
  // The height did not fit at size 20, so it sets no limit, and 400 units are wide enough for the
  // full 20 * 1.5 = 30.
  EXPECT_FLOAT_EQ(tightText->LayoutFontSize(), 30);
  const float labelSize = labelText->LayoutFontSize();
  EXPECT_GT(labelSize, 20);
  EXPECT_LT(labelSize, 30);
  EXPECT_LE(labelText->Layout().width, label->Width() + 0.5f);
  EXPECT_LE(labelText->Layout().height, label->Height() + 0.5f);
  EXPECT_GT(boxText->LayoutFontSize(), 20);
  EXPECT_LE(boxText->Layout().height, box->Height() + 0.5f);
  // This text still truncates vertically, so growing too far would show up as a missing line.
  EXPECT_EQ(boxText->Layout().lines.size(), 2u) << "no line is cut off";

  UIModule::Current().SetTextScale(1);
  Frames(1);
  EXPECT_NEAR(badge->Width(), reference.Width(U"Turbína", 20), 1e-3f);
  // Going back to scale 1 restores the text's own size exactly, so scaling starts from that size
  // and not from the last enlarged one.
  EXPECT_FLOAT_EQ(labelText->LayoutFontSize(), 20);
}

}  // namespace
