// The litehtml page renderer on the real content pages and on small pages made for a case.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/services/PageRenderer.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::PageFailure;
using Engine::PageRenderer;
using Engine::PageRequest;
using Engine::RenderedPage;

// The literal is joined to the macro before any path is built, so PROUD_SOURCE_DIR must expand to
// a quoted string.
const fs::path PagesRoot = PROUD_SOURCE_DIR "/content/data/Content/pages";

struct Rgb {
  int r, g, b;
};

// Rows follow each other without padding, four bytes to a pixel, and the fourth byte is ignored.
// In a picture 900 pixels wide, (5, 5) starts at byte (5 * 900 + 5) * 4 = 18020. Nothing checks
// the range: callers keep x and y inside the picture.
Rgb PixelAt(const Engine::Picture& picture, int x, int y) {
  const auto* p = picture.Pixels().data() + (static_cast<std::size_t>(y) * picture.Width() + x) * 4;
  return {p[0], p[1], p[2]};
}

// The text between the first `before` and the next `after` ("" when absent).
std::string Between(const std::string& text, const std::string& before, const std::string& after) {
  const std::size_t start = text.find(before);
  if (start == std::string::npos) return "";
  // The search starts past the opening text, so a quote that ends the opening text is not taken
  // for the closing one.
  const std::size_t end = text.find(after, start + before.size());
  return end == std::string::npos ? "" : text.substr(start + before.size(), end - start - before.size());
}

// Each channel is compared on its own and the tolerance is inclusive: with 60 around pure blue,
// (60, 60, 195) still matches and (61, 0, 255) does not.
bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// How many pixels of the rows [top, bottom) are near the colour.
int CountNear(const Engine::Picture& picture, Rgb colour, int tolerance, int top = 0, int bottom = -1) {
  // A negative bottom stands for the whole height. An explicit one is not clamped, so it must not
  // exceed the picture's height.
  if (bottom < 0) bottom = picture.Height();
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < picture.Width(); ++x) count += Near(PixelAt(picture, x, y), colour, tolerance);
  return count;
}

// Holds one renderer and one request for the length of a test. Render replaces only the path,
// width and scale, so anything else a test sets in the request, such as maxHeight, also applies to
// its later renders. GoogleTest builds a new fixture for each test, so such changes do not leak
// into the next one.
class PageRendererTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    renderer = PageRenderer::Create();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
    // renderer without checking it again.
    ASSERT_TRUE(renderer);
    request.fonts = Engine::PageFonts::LoadDefault();
    request.userStylesheet = TestSupport::ReadFile(PagesRoot / "css/desktop.css");
    request.width = 900;
  }
  // The width is that of the finished picture, with the scale already in it: 1200 at scale 2 lays
  // the page out like 600 at scale 1.
  RenderedPage Render(const fs::path& path, int width = 900, float scale = 1) {
    request.path = path.string();
    request.width = width;
    request.scale = scale;
    return renderer->Render(request);
  }
  // Returns the path so that a test can hand the new page straight to Render.
  fs::path Write(const std::string& name, const std::string& html) {
    const fs::path path = dir.Path() / "pages" / name;
    TestSupport::WriteFile(path, html);
    return path;
  }

  std::unique_ptr<PageRenderer> renderer;
  PageRequest request;
};

// Page heights at 900 pixels, measured when the pages were laid out by hand-checked rules;
// a layout fault moves them by more than a few percent.
const std::map<std::string, int> ExpectedHeights = {
    {"Grid/distribution.html", 1841},       {"Grid/balance.html", 1544},
    {"Grid/step_up.html", 1536},            {"Grid/village_substation.html", 1646},
    {"Grid/high_voltage.html", 1348},       {"Grid/frequency.html", 2111},
    {"Grid/transmission.html", 1788},       {"Sources/nuclear.html", 3058},
    {"Sources/thermal.html", 1700},         {"Sources/solar.html", 1246},
    {"Sources/hydro.html", 1343},           {"Sources/wind.html", 1578},
    {"Sources/pumped_storage.html", 1548},  {"VESK_About/about.html", 1326},
    {"VESK_About/about_desktop.html", 1583}, {"VESK_About/about_web.html", 1556},
    {"VESK_About/about_mobile.html", 1556}, {"Gallery/fotogalerie.html", 766},
    {"About/about.html", 1934},             {"About/about_desktop.html", 1825},
    {"About/about_web.html", 1730},         {"About/about_mobile.html", 2002},
    {"Help/controls.html", 1446},           {"Help/controls_desktop.html", 1479},
    {"Games/grid_game.html", 1861},         {"Games/containment.html", 895},
    {"Games/wind_turbine.html", 732},       {"Games/turbine.html", 720},
    {"Games/pump.html", 733},               {"Games/generator.html", 693},
    {"Games/solar_panel.html", 669},
};

// Compares the pages on disk with the height table in both directions: a page without an entry
// fails inside the loop, an entry without a page fails at the size check after it. The fatal
// checks leave the whole test, so the pages after the first such failure are not visited.
TEST_F(PageRendererTest, EveryContentPageRendersWithItsTitleTextAndPictures) {
  std::set<std::string> seen;
  const std::u32string czech = U"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
  for (const auto& entry : fs::recursive_directory_iterator(PagesRoot)) {
    if (entry.path().extension() != ".html") continue;
    // Forward slashes on every platform, because the name is the key into ExpectedHeights.
    const std::string name = fs::relative(entry.path(), PagesRoot).generic_string();
    SCOPED_TRACE(name);
    seen.insert(name);
    const std::string html = TestSupport::ReadFile(entry.path());
    const RenderedPage page = Render(entry.path());
    ASSERT_TRUE(page.picture) << page.error;
    EXPECT_EQ(page.failure, PageFailure::None);
    EXPECT_FALSE(page.cut);
    EXPECT_EQ(page.picture->Width(), 900);
    // Holds only because the page is not cut and the scale is 1.
    EXPECT_EQ(page.picture->Height(), page.documentHeight);
    // Must come before at(), which throws for an unknown key.
    ASSERT_TRUE(ExpectedHeights.count(name)) << "no expected height";
    // Three percent of the expected height either way: a page of 1934 pixels may differ by 58, one
    // of 693 by 20.
    EXPECT_NEAR(page.documentHeight, ExpectedHeights.at(name), ExpectedHeights.at(name) * 0.03);

    // Taken raw from the source, without trimming or decoding entities, so a page's title has to
    // be written exactly as it should be reported.
    const std::string title = Between(html, "<title>", "</title>");
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(page.title, title);
    EXPECT_EQ(page.picturesMissing, 0);

    // Every letter of the page has a glyph in each face the page may use.
    for (const auto& face : {request.fonts.regular, request.fonts.bold, request.fonts.italic})
      for (const char32_t c : Engine::DecodeUtf8(html))
        if (c > U' ' && c != 0xA0) {
          // Glyph 0 is the font's "missing glyph". The characters come from the whole source,
          // markup and comments included, so even a sign that is never displayed needs a glyph in
          // all three faces. Control characters and plain or no-break spaces are left out.
          EXPECT_NE(face->GlyphIndex(c), 0) << face->Name() << " lacks U+" << std::hex << int(c);
        }
  }
  // Each name seen is known to be in the table by now, so equal sizes mean equal sets.
  EXPECT_EQ(seen.size(), ExpectedHeights.size());
  // Covers the Czech letters that no page happens to use, in the bold face only.
  for (const char32_t c : czech) EXPECT_NE(request.fonts.bold->GlyphIndex(c), 0);
}

TEST(PageDrawings, EveryDrawingHasItsPngAtTwiceItsSize) {
  // scripts/make-page-pictures.sh makes them; a drawing changed in size without them fails.
  int drawings = 0;
  // Not recursive: drawings in subfolders of img are not looked at.
  for (const auto& entry : fs::directory_iterator(PagesRoot / "img")) {
    if (entry.path().extension() != ".svg") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++drawings;
    // Only the opening tag is searched, so the size of a shape inside the drawing cannot be
    // mistaken for the drawing's own.
    const std::string tag = Between(TestSupport::ReadFile(entry.path()), "<svg", ">");
    // The leading space keeps attributes that merely end in "width", such as stroke-width, from
    // matching.
    const std::string width = Between(tag, " width=\"", "\""), height = Between(tag, " height=\"", "\"");
    // Fatal, because std::stoi below throws on an empty string.
    ASSERT_FALSE(width.empty() || height.empty()) << tag;
    fs::path png = entry.path();
    png.replace_extension(".png");
    const auto picture = Engine::Picture::LoadFile(png.string());
    ASSERT_TRUE(picture);
    // std::stoi reads the leading digits and ignores the rest, so a width of "120" or "120px" both
    // ask for a PNG 240 pixels wide.
    EXPECT_EQ(picture->Width(), 2 * std::stoi(width));
    EXPECT_EQ(picture->Height(), 2 * std::stoi(height));
  }
  // Without this an img folder with no drawings would pass.
  EXPECT_GT(drawings, 0);
}

// Looks for enough pixels of a colour within a region instead of comparing whole pictures, so
// small shifts in layout or antialiasing do not fail it.
TEST_F(PageRendererTest, TextAndDrawingsArePainted) {
  // The nuclear page: dark-red heading text at the top, the drawing's colours below it and the
  // page's background around them.
  const RenderedPage nuclear = Render(PagesRoot / "Sources/nuclear.html");
  ASSERT_TRUE(nuclear.picture);
  const Engine::Picture& picture = *nuclear.picture;
  EXPECT_TRUE(Near(PixelAt(picture, 5, 5), {0xfe, 0xef, 0xce}, 2));
  EXPECT_GT(CountNear(picture, {0x8a, 0x2a, 0x35}, 40, 0, 60), 300);  // the h1's glyphs
  // The drawing (an orange fuel core, blue pipes) lies between the lead and the list.
  EXPECT_GT(CountNear(picture, {0xf0, 0x9a, 0x3e}, 50, 150, 560) + CountNear(picture, {0x3a, 0x7c, 0xc0}, 50, 150, 560), 500);

  // The gallery: black page, six drawings with their sky, three to a row.
  const RenderedPage gallery = Render(PagesRoot / "Gallery/fotogalerie.html");
  ASSERT_TRUE(gallery.picture);
  EXPECT_TRUE(Near(PixelAt(*gallery.picture, 3, 3), {0, 0, 0}, 2));
  // Each third of the page holds a picture's sky in both rows.
  const Engine::Picture& shots = *gallery.picture;
  for (const auto& [top, bottom] : {std::pair{110, 300}, std::pair{420, 610}})
    for (int third = 0; third < 3; ++third) {
      // Each cell is 300 by 190 pixels, 57000 in all, so the sky has to fill about 3.5 percent of
      // it.
      int sky = 0;
      for (int y = top; y < bottom; ++y)
        for (int x = third * 300; x < (third + 1) * 300; ++x) sky += Near(PixelAt(shots, x, y), {0x9c, 0xcf, 0xf2}, 30);
      EXPECT_GT(sky, 2000) << "rows " << top << ", third " << third;
    }
}

// Both renders have the same layout width, 600 / 1 and 1200 / 2, so lines break alike and only the
// size in pixels differs.
TEST_F(PageRendererTest, ScaleMultipliesThePicture) {
  const RenderedPage one = Render(PagesRoot / "Games/pump.html", 600, 1);
  const RenderedPage two = Render(PagesRoot / "Games/pump.html", 1200, 2);
  ASSERT_TRUE(one.picture && two.picture);
  EXPECT_EQ(two.picture->Width(), 1200);
  // The margin of four pixels leaves room for sizes that do not double exactly.
  EXPECT_NEAR(two.documentHeight, 2 * one.documentHeight, 4);
}

// Asks LinkAt about every pixel near the links' blue, a colour nothing else on the page uses. The
// scale of 1.5 shows that link areas are given in picture pixels: areas left in layout units would
// miss the glyphs.
TEST_F(PageRendererTest, LinksAreFoundWhereTheirTextIsDrawn) {
  const fs::path path = Write("links.html",
                              "<html><head><title>Odkazy</title><style>body{margin:0;font-size:20px}"
                              "a{color:#0000ff}</style></head><body>"
                              "<p>Úvod a <a href=\"dalsi.html#cast\">další stránka</a> uprostřed.</p>"
                              "<p><strong>Tučně a <a href=\"../tucne.html\">odkaz v tučném</a></strong></p>"
                              "<p>Dlouhý <a href=\"dlouhy.html\">odkaz, který se zalomí na další řádek, protože je "
                              "opravdu hodně dlouhý a úzká stránka ho neunese</a> konec.</p>"
                              "<p style=\"margin-top:300px\"><a href=\"proud://close?x=1\">zavřít</a></p>"
                              "</body></html>");
  // 600 pixels at scale 1.5 leave a layout width of 400, narrow enough to wrap the long link.
  const RenderedPage page = Render(path, 600, 1.5f);
  ASSERT_TRUE(page.picture) << page.error;
  std::map<std::string, int> inside;
  int outside = 0;
  for (int y = 0; y < page.picture->Height(); ++y)
    for (int x = 0; x < page.picture->Width(); ++x) {
      if (!Near(PixelAt(*page.picture, x, y), {0, 0, 255}, 60)) continue;
      const auto href = page.LinkAt(static_cast<float>(x), static_cast<float>(y));
      if (href) ++inside[*href];
      else ++outside;
    }
  // The blue glyph pixels lie in their links' areas (but for a few of antialiased fringe).
  int total = outside;
  for (const auto& [href, count] : inside) total += count;
  // Integer division: 2500 blue pixels allow 25 outside, and fewer than 100 allow none.
  EXPECT_LE(outside, total / 100);
  // Indexing the map adds a zero for a link that was never hit, so a lost link fails the
  // comparison under its own name.
  for (const char* href : {"dalsi.html#cast", "../tucne.html", "dlouhy.html", "proud://close?x=1"})
    EXPECT_GT(inside[href], 50) << href;
  int longBoxes = 0;
  for (const Engine::PageLink& link : page.links) longBoxes += link.href == "dlouhy.html";
  EXPECT_GE(longBoxes, 2) << "a wrapped link has a box per line";
  // A point without a link gives nullopt, here in the corners at the top left and bottom left.
  EXPECT_EQ(page.LinkAt(2, 2), std::nullopt);
  EXPECT_EQ(page.LinkAt(2, static_cast<float>(page.picture->Height() - 2)), std::nullopt);
}

TEST_F(PageRendererTest, BadPagesGiveTheirReasonAndNoPicture) {
  // White space alone counts as empty. The bytes C0 AF are an overlong form of '/', which UTF-8
  // forbids. The huge page has 2 << 20 = 2097152 letters and seven characters of markup.
  const struct {
    const char* name;
    std::string bytes;
    PageFailure failure;
  } cases[] = {
      {"empty.html", "", PageFailure::Empty},
      {"blank.html", " \n\t\n", PageFailure::Empty},
      {"latin2.html", "<html><body><p>P\xf8\xedli\xb9 \xbelu\xbbou\xe8k\xfd k\xf9\xf2</p></body></html>", PageFailure::NotUtf8},
      {"overlong.html", "<p>\xc0\xaf</p>", PageFailure::NotUtf8},
      {"huge.html", "<p>" + std::string(2 << 20, 'a') + "</p>", PageFailure::TooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RenderedPage page = Render(Write(c.name, c.bytes));
    EXPECT_FALSE(page.picture);
    EXPECT_EQ(page.failure, c.failure);
    EXPECT_FALSE(page.error.empty());
  }
  // Kept out of the table because no file may be written for this case.
  const RenderedPage missing = Render(dir.Path() / "pages/none.html");
  EXPECT_FALSE(missing.picture);
  EXPECT_EQ(missing.failure, PageFailure::Missing);
}

TEST_F(PageRendererTest, ATallPageIsCutAtThePictureLimits) {
  const fs::path path = Write("tall.html", "<html><body><div style=\"height:100000px\">vysoká</div><p>konec</p></body></html>");
  const RenderedPage page = Render(path, 1280, 1);
  ASSERT_TRUE(page.picture);
  EXPECT_TRUE(page.cut);
  // The document height stays that of the full layout even though the picture is cut.
  EXPECT_GT(page.documentHeight, 100000);
  EXPECT_LE(page.picture->Height(), request.maxHeight);
  // A second limit, in bytes: at 1280 pixels a row takes 5120 bytes, so 32 MiB hold 6553 whole
  // rows.
  EXPECT_LE(page.picture->Pixels().size(), std::size_t{32} << 20);

  request.maxHeight = 3000;
  const RenderedPage limited = Render(path, 400, 1);
  ASSERT_TRUE(limited.picture);
  // At 400 pixels wide, 3000 rows take only 4.8 million bytes, so the height limit alone decides
  // and is met exactly.
  EXPECT_EQ(limited.picture->Height(), 3000);
}

// One picture states its size and the other does not, so the layout has to cope with both. Each
// adds one to the count, and neither makes the render fail.
TEST_F(PageRendererTest, MissingPicturesAreCountedAndThePageStillRenders) {
  const fs::path path = Write("pictures.html",
                              "<p><img src=\"chybi.png\" width=\"50\" height=\"50\"> a "
                              "<img src=\"../../nikde/obrazek.svg\"></p>");
  TestSupport::WriteFile(dir.Path() / "pages/broken.png", "not a picture");
  const RenderedPage page = Render(path);
  ASSERT_TRUE(page.picture);
  EXPECT_EQ(page.picturesMissing, 2);
}

}  // namespace
