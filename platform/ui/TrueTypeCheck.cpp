/*
 * Checks that the offsets and counts in a TrueType file stay inside its data, and reports the
 * first problem as a message. CheckAll goes from the table directory to the headers, the character
 * map and the glyphs. The order matters: the directory fills the table map the rest reads, and the
 * headers supply the glyph count and location format that the glyph check needs. Kerning tables
 * are optional, so a bad one is reported as not usable and doesn't reject the font.
 */
#include "platform/ui/TrueTypeCheck.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Engine {
namespace {

// Big-endian reads inside one range of the file; reads outside give 0, and Has says whether
// a range lies inside.
class View {
 public:
  // Keeps only a view, so the bytes must outlive it and every view cut from it.
  explicit View(std::string_view b) : bytes(b) {}
  std::uint64_t Size() const { return bytes.size(); }
  // Compares with the bytes left and never forms offset + length, which could overflow. In 10
  // bytes, offset 8 with length 3 fails because 3 > 2; length 0 at offset 10 passes.
  bool Has(std::uint64_t offset, std::uint64_t length) const {
    return offset <= bytes.size() && length <= bytes.size() - offset;
  }
  // A range outside gives an empty view, which reads as 0 everywhere.
  View Sub(std::uint64_t offset, std::uint64_t length) const {
    return Has(offset, length) ? View(bytes.substr(offset, length)) : View({});
  }
  std::uint8_t U8(std::uint64_t at) const { return Has(at, 1) ? static_cast<std::uint8_t>(bytes[at]) : 0; }
  // Each byte is checked by itself, so a value across the end keeps its first byte: a last byte of
  // 0x12 reads as 0x1200.
  std::uint16_t U16(std::uint64_t at) const { return static_cast<std::uint16_t>(U8(at) << 8 | U8(at + 1)); }
  std::int16_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::uint64_t at) const {
    return static_cast<std::uint32_t>(U16(at)) << 16 | static_cast<std::uint32_t>(U16(at + 2));
  }

 private:
  std::string_view bytes;
};

// Packs the letters in file order to match a U32 read: "head" is 0x68656164. The name needs at
// least four characters.
std::uint32_t Tag(const char* name) {
  std::uint32_t tag = 0;
  for (int i = 0; i < 4; ++i) tag = tag << 8 | static_cast<unsigned char>(name[i]);
  return tag;
}

// Composite glyphs nest a few levels in real fonts; a glyph of more points than this is no
// text.
constexpr int kMaxCompositeDepth = 16;
constexpr std::uint64_t kMaxGlyphPoints = 1 << 20;

// Run fills the members as it goes and the composite check adds to the point counts in place, so
// each file needs a new Checker.
class Checker {
 public:
  explicit Checker(std::string_view bytes) : file(bytes) {}

  TrueTypeCheck Run() {
    TrueTypeCheck result;
    // The other result fields are set only after all required checks have passed.
    result.error = CheckAll(result);
    return result;
  }

 private:
  std::string CheckAll(TrueTypeCheck& result) {
    if (file.Size() < 12) return "too short for a font";
    std::uint64_t start = 0;
    if (file.U32(0) == Tag("ttcf")) {
      // A collection holds its font count at 8 and the first font's offset at 12; only that first
      // font is checked.
      if (!file.Has(0, 16) || file.U32(8) == 0) return "a font collection without fonts";
      start = file.U32(12);
    }
    // A start beyond the file reads as 0 here and is turned down as no TrueType font.
    const std::uint32_t version = file.U32(start);
    if (version == Tag("OTTO")) return "only TrueType outlines are supported (this font has CFF outlines)";
    if (version != 0x00010000 && version != Tag("true")) return "not a TrueType font";
    const std::uint16_t tableCount = file.U16(start + 4);
    // The directory follows a 12-byte header, with 16 bytes per table: tag, checksum, offset and
    // length.
    if (!file.Has(start + 12, 16ull * tableCount)) return "the table directory is cut off";
    for (std::uint64_t i = 0; i < tableCount; ++i) {
      const std::uint64_t record = start + 12 + 16 * i;
      const std::uint32_t tag = file.U32(record), offset = file.U32(record + 8), length = file.U32(record + 12);
      // Table offsets count from the start of the file, also inside a collection, so start is not
      // added.
      if (!file.Has(offset, length)) return "table '" + TagName(tag) + "' lies outside the file";
      tables.emplace(tag, file.Sub(offset, length));  // the first of a tag counts
    }
    // Table() relies on this: it uses at(), which throws for a missing tag. The optional tables
    // are looked up with find instead.
    for (const char* name : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"})
      if (!tables.count(Tag(name))) return std::string("no '") + name + "' table";
    if (std::string problem = CheckHeaders(); !problem.empty()) return problem;
    if (std::string problem = CheckCharacterMap(); !problem.empty()) return problem;
    if (std::string problem = CheckGlyphs(); !problem.empty()) return problem;
    result.fontOffset = static_cast<int>(start);
    result.glyphCount = glyphCount;
    result.kernUsable = KernUsable();
    result.gposUsable = GposUsable();
    return {};
  }

  static std::string TagName(std::uint32_t tag) {
    std::string name;
    for (int shift = 24; shift >= 0; shift -= 8) {
      const char c = static_cast<char>((tag >> shift) & 0xFF);
      // Keeps the message printable whatever bytes the tag holds.
      name += (c >= 32 && c < 127) ? c : '?';
    }
    return name;
  }
  const View& Table(const char* name) const { return tables.at(Tag(name)); }

  std::string CheckHeaders() {
    const View& head = Table("head");
    const View& hhea = Table("hhea");
    const View& maxp = Table("maxp");
    if (head.Size() < 54) return "the 'head' table is cut off";
    const std::uint16_t unitsPerEm = head.U16(18);
    if (unitsPerEm < 16 || unitsPerEm > 16384) return "units per em out of range (" + std::to_string(unitsPerEm) + ")";
    locFormat = head.S16(50);
    if (locFormat != 0 && locFormat != 1) return "unknown glyph location format";
    if (hhea.Size() < 36) return "the 'hhea' table is cut off";
    if (maxp.Size() < 6) return "the 'maxp' table is cut off";
    glyphCount = maxp.U16(4);
    if (glyphCount == 0) return "no glyphs";
    const std::uint64_t longMetrics = hhea.U16(34);
    if (longMetrics == 0) return "no horizontal metrics";
    const std::uint64_t glyphs = static_cast<std::uint64_t>(glyphCount);
    // The first longMetrics glyphs take 4 bytes (advance and bearing), the rest a 2-byte bearing.
    // 100 glyphs with 10 long metrics need 40 + 180 = 220 bytes.
    const std::uint64_t needed =
        glyphs > longMetrics ? 4 * longMetrics + 2 * (glyphs - longMetrics) : 4 * glyphs;
    if (Table("hmtx").Size() < needed) return "the 'hmtx' table is cut off";
    // One entry more than there are glyphs, because a glyph ends where the next one starts.
    if (Table("loca").Size() < (glyphs + 1) * (locFormat == 0 ? 2 : 4)) return "the 'loca' table is cut off";
    return {};
  }

  // The subtable the rasterizer picks: the last Unicode one.
  std::string CheckCharacterMap() const {
    const View& cmap = Table("cmap");
    const std::uint16_t count = cmap.U16(2);
    if (!cmap.Has(0, 4 + 8ull * count)) return "the 'cmap' table is cut off";
    std::uint64_t chosen = 0;
    bool found = false;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint64_t record = 4 + 8 * i;
      const std::uint16_t platform = cmap.U16(record), encoding = cmap.U16(record + 2);
      // Platform 0 is Unicode; platform 3 is Windows, with encoding 1 for the basic plane and 10
      // for all of Unicode. The loop goes on after a match so that the last one wins.
      if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
        chosen = cmap.U32(record + 4);
        found = true;
      }
    }
    if (!found) return "no Unicode character map";
    if (chosen >= cmap.Size()) return "the character map lies outside the 'cmap' table";
    // The view runs to the end of 'cmap', so the format checks below are bounded by the table and
    // not by the subtable's own length field.
    const View map = cmap.Sub(chosen, cmap.Size() - chosen);
    const std::uint16_t format = map.U16(0);
    const bool fits = [&] {
      switch (format) {
        case 0: return map.Has(0, 6) && map.U16(2) <= map.Size();
        case 6: return map.Has(0, 10) && map.Has(10, 2ull * map.U16(8));
        case 4: return Format4Fits(map);
        // 12-byte groups follow a 16-byte header. The 64-bit factor matters, as a 32-bit count
        // times 12 could wrap round and pass.
        case 12:
        case 13: return map.Has(0, 16) && map.Has(16, 12ull * map.U32(12));
        default: return false;
      }
    }();
    if (!fits) return "character map of format " + std::to_string(format) + " is cut off or not supported";
    return {};
  }

  // The binary search reads the segment arrays through the header's search fields, and a
  // segment's glyph array through its range offset: all must agree with the segment count.
  static bool Format4Fits(const View& map) {
    if (!map.Has(0, 14)) return false;
    // The header stores twice the segment count, so an odd value is invalid.
    const std::uint16_t doubled = map.U16(6);
    const std::uint64_t segments = doubled / 2;
    // 14 bytes of header, four arrays of 2 bytes per segment and 2 bytes of padding after the end
    // codes.
    if (doubled % 2 != 0 || segments == 0 || !map.Has(0, 16 + 8 * segments)) return false;
    // Finds the largest power of two within the segment count. For 5 segments that is 4 with log
    // 2, so the three search fields must be 8, 2 and 10 - 8 = 2.
    std::uint64_t power = 1, log = 0;
    while (power * 2 <= segments) {
      power *= 2;
      ++log;
    }
    if (map.U16(8) != 2 * power || map.U16(10) != log || map.U16(12) != doubled - 2 * power) return false;
    for (std::uint64_t i = 0; i < segments; ++i) {
      const std::uint16_t end = map.U16(14 + 2 * i), begin = map.U16(16 + 2 * segments + 2 * i);
      const std::uint64_t rangeAt = 16 + 6 * segments + 2 * i;
      const std::uint16_t rangeOffset = map.U16(rangeAt);
      // A range offset counts from its own position, and the segment's last character reads
      // furthest. With the field at 30, offset 4 and codes 65 to 90, the last read is at 30 + 4 +
      // 50 = 84.
      if (rangeOffset != 0 && end >= begin && !map.Has(rangeAt + rangeOffset + 2ull * (end - begin), 2)) return false;
    }
    return true;
  }

  // The short format stores half the offset, so 150 means 300. The glyph may equal glyphCount,
  // which gives the end of the last one.
  std::uint64_t GlyphLocation(int glyph) const {
    const View& loca = Table("loca");
    const auto index = static_cast<std::uint64_t>(glyph);
    return locFormat == 0 ? 2ull * loca.U16(2 * index) : loca.U32(4 * index);
  }

  // Works in two passes, because a composite may refer to a glyph with a higher index: all
  // outlines are read before any reference is followed.
  std::string CheckGlyphs() {
    const View& glyf = Table("glyf");
    outlines.resize(static_cast<std::size_t>(glyphCount));
    for (int g = 0; g < glyphCount; ++g) {
      const std::uint64_t from = GlyphLocation(g), to = GlyphLocation(g + 1);
      if (from > to || to > glyf.Size()) return "glyph " + std::to_string(g) + " lies outside the 'glyf' table";
      // An empty range is a glyph without an outline, such as a space.
      if (from == to) continue;
      if (std::string problem = CheckOutline(glyf.Sub(from, to - from), outlines[static_cast<std::size_t>(g)]);
          !problem.empty())
        return "glyph " + std::to_string(g) + ": " + problem;
    }
    std::vector<int> state(static_cast<std::size_t>(glyphCount), 0);  // 0 new, 1 in progress, 2 done
    for (int g = 0; g < glyphCount; ++g)
      if (std::string problem = CheckComposite(g, 0, state); !problem.empty()) return problem;
    return {};
  }

  // For a composite glyph, points starts at 0 and CheckComposite adds up its components there.
  struct Outline {
    std::uint64_t points = 0;     // of a simple glyph, with the rasterizer's extra per contour
    std::vector<int> components;  // of a composite glyph
  };

  // Walks one glyph's data after its 10-byte header. A positive contour count means a simple
  // glyph, a negative one a composite; 0 contours leave the outline empty.
  static std::string CheckOutline(const View& glyph, Outline& outline) {
    if (glyph.Size() < 10) return "cut off";
    const std::int16_t contours = glyph.S16(0);
    if (contours > 0) {
      const std::uint64_t n = static_cast<std::uint64_t>(contours);
      if (!glyph.Has(10, 2 * n + 2)) return "contour ends cut off";
      // The last contour end is the index of the last point, so ends of 3 and 7 mean 8 points.
      const std::uint64_t points = glyph.U16(10 + 2 * (n - 1)) + 1ull;
      // The flags start after the contour ends, the 2-byte instruction length and the
      // instructions.
      std::uint64_t at = 12 + 2 * n + glyph.U16(10 + 2 * n);
      std::vector<std::uint8_t> flags(points);
      int repeat = 0;
      std::uint8_t flag = 0;
      for (std::uint64_t i = 0; i < points; ++i) {
        if (repeat == 0) {
          if (!glyph.Has(at, 1)) return "point flags cut off";
          flag = glyph.U8(at++);
          // Bit 8 says that the next byte tells how many more points share this flag: a count of 3
          // covers 4 points in all.
          if (flag & 8) {
            if (!glyph.Has(at, 1)) return "point flags cut off";
            repeat = glyph.U8(at++);
          }
        } else {
          --repeat;
        }
        flags[i] = flag;
      }
      // All x coordinates come before all y. Each takes 1 byte when short (bit 2 for x, 4 for y),
      // none when it repeats the previous value (16 or 32), otherwise 2. Only the sizes are added
      // up here, so one check at the end is enough.
      for (std::uint8_t f : flags) at += (f & 2) ? 1 : (f & 16) ? 0 : 2;
      for (std::uint8_t f : flags) at += (f & 4) ? 1 : (f & 32) ? 0 : 2;
      if (at > glyph.Size()) return "coordinates cut off";
      // 8 points in 2 contours count as 12.
      outline.points = points + 2 * n;
    } else if (contours < 0) {
      std::uint64_t at = 10;
      for (bool more = true; more;) {
        if (!glyph.Has(at, 4)) return "component cut off";
        const std::uint16_t flags = glyph.U16(at);
        outline.components.push_back(glyph.U16(at + 2));
        at += 4;
        // Without bit 2 the two arguments are point numbers and not offsets.
        if (!(flags & 2)) return "a component placed by matching points is not supported";
        // The arguments are two words with bit 1, otherwise two bytes.
        at += (flags & 1) ? 4 : 2;
        // An optional transform follows: one scale, separate x and y scales, or a 2x2 matrix.
        // Flags 0x2B make a component of 4 + 4 + 2 = 10 bytes, and bit 0x20 announces another.
        at += (flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0;
        if (at > glyph.Size()) return "component cut off";
        more = (flags & 0x20) != 0;
      }
    }
    return {};
  }

  // Composite references must end (no cycle), nest a few levels and add up to a sane size.
  std::string CheckComposite(int glyph, int depth, std::vector<int>& state) {
    auto& mark = state[static_cast<std::size_t>(glyph)];
    // A finished glyph already holds its full sum. Going through it again would add its components
    // twice and repeat the work for each glyph that shares it.
    if (mark == 2) return {};
    // Meeting a glyph still in progress means the references lead back to it.
    if (mark == 1) return "glyph " + std::to_string(glyph) + " contains itself";
    if (depth > kMaxCompositeDepth) return "composite glyphs nested too deep";
    mark = 1;
    Outline& outline = outlines[static_cast<std::size_t>(glyph)];
    for (int component : outline.components) {
      if (component >= glyphCount) continue;  // the rasterizer draws nothing for it
      if (std::string problem = CheckComposite(component, depth + 1, state); !problem.empty()) return problem;
      // The component's sum is complete, since the recursion has returned. A component used twice
      // counts twice, and testing after each addition stops long before the sum could overflow.
      outline.points += outlines[static_cast<std::size_t>(component)].points;
      if (outline.points > kMaxGlyphPoints) return "glyph " + std::to_string(glyph) + " has too many points";
    }
    mark = 2;
    return {};
  }

  bool KernUsable() const {
    auto it = tables.find(Tag("kern"));
    if (it == tables.end()) return false;
    // A 4-byte table header and a 14-byte subtable header come first, with the pair count at 10,
    // then 6 bytes per pair. Only the first subtable is checked.
    return it->second.Has(0, 18) && it->second.Has(18, 6ull * it->second.U16(10));
  }

  // Pair adjustments (lookup type 2) are what the rasterizer reads, through chains of offsets.
  bool GposUsable() const {
    auto it = tables.find(Tag("GPOS"));
    if (it == tables.end()) return false;
    const View& gpos = it->second;
    // Only version 1.0 is accepted; the lookup list's offset is at 8.
    if (!gpos.Has(0, 10) || gpos.U16(0) != 1 || gpos.U16(2) != 0) return false;
    const std::uint64_t list = gpos.U16(8);
    if (!gpos.Has(list, 2) || !gpos.Has(list + 2, 2ull * gpos.U16(list))) return false;
    for (std::uint64_t i = 0; i < gpos.U16(list); ++i) {
      // Each offset has its own base: lookups count from the list, subtables from their lookup,
      // and coverage, pair sets and class tables from the subtable.
      const std::uint64_t lookup = list + gpos.U16(list + 2 + 2 * i);
      if (!gpos.Has(lookup, 6)) return false;
      if (gpos.U16(lookup) != 2) continue;
      const std::uint16_t subtables = gpos.U16(lookup + 4);
      if (!gpos.Has(lookup + 6, 2ull * subtables)) return false;
      for (std::uint64_t s = 0; s < subtables; ++s)
        if (!PairSubtableFits(gpos, lookup + gpos.U16(lookup + 6 + 2 * s))) return false;
    }
    return true;
  }

  // True means that the parts that get read fit; a subtable that is skipped for its format also
  // passes.
  static bool PairSubtableFits(const View& gpos, std::uint64_t table) {
    if (!gpos.Has(table, 4)) return false;
    // The largest index the coverage table can give; none when it covers no glyph.
    const std::uint64_t coverage = table + gpos.U16(table + 2);
    if (!gpos.Has(coverage, 4)) return false;
    const std::uint16_t coverageFormat = gpos.U16(coverage), coverageCount = gpos.U16(coverage + 2);
    std::uint64_t indices = 0;  // largest index + 1
    if (coverageFormat == 1) {
      if (!gpos.Has(coverage + 4, 2ull * coverageCount)) return false;
      // Format 1 lists single glyphs, and the index is the position in the list.
      indices = coverageCount;
    } else if (coverageFormat == 2) {
      if (!gpos.Has(coverage + 4, 6ull * coverageCount)) return false;
      for (std::uint64_t r = 0; r < coverageCount; ++r) {
        const std::uint64_t range = coverage + 4 + 6 * r;
        const std::uint16_t first = gpos.U16(range), last = gpos.U16(range + 2);
        // A range numbers its glyphs on from its start index: glyphs 40 to 49 starting at 5 give 5
        // + 1 + 9 = 15, so the largest index is 14.
        if (last >= first) indices = std::max<std::uint64_t>(indices, gpos.U16(range + 4) + 1ull + (last - first));
      }
    } else {
      return true;  // never read further
    }
    if (indices == 0) return true;
    if (!gpos.Has(table, 8)) return false;
    // Value format 4 holds just the horizontal advance of the first glyph, and 0 means nothing for
    // the second.
    const bool advanceOnly = gpos.U16(table + 4) == 4 && gpos.U16(table + 6) == 0;
    if (!advanceOnly) return true;
    const std::uint16_t format = gpos.U16(table);
    if (format == 1) {
      // The array of set offsets is measured by the coverage indices and not by the table's own
      // count, because the coverage index selects the entry.
      if (!gpos.Has(table, 10) || !gpos.Has(table + 10, 2 * indices)) return false;
      const std::uint64_t sets = std::min<std::uint64_t>(gpos.U16(table + 8), indices);
      for (std::uint64_t k = 0; k < sets; ++k) {
        const std::uint64_t set = table + gpos.U16(table + 10 + 2 * k);
        // A pair takes 4 bytes: the second glyph and its advance.
        if (!gpos.Has(set, 2) || !gpos.Has(set + 2, 4ull * gpos.U16(set))) return false;
      }
    } else if (format == 2) {
      if (!gpos.Has(table, 16)) return false;
      if (!ClassDefinitionFits(gpos, table + gpos.U16(table + 8)) ||
          !ClassDefinitionFits(gpos, table + gpos.U16(table + 10)))
        return false;
      // A matrix of 2-byte advances, one row per first class: 10 by 20 classes need 400 bytes
      // after the first 16. The 64-bit factor keeps the product from overflowing.
      if (!gpos.Has(table + 16, 2ull * gpos.U16(table + 12) * gpos.U16(table + 14))) return false;
    }
    return true;
  }

  static bool ClassDefinitionFits(const View& gpos, std::uint64_t at) {
    if (!gpos.Has(at, 4)) return false;
    switch (gpos.U16(at)) {
      // Format 1 gives a class to each glyph of one run, 2 bytes each after 6 bytes of header;
      // format 2 lists 6-byte glyph ranges.
      case 1: return gpos.Has(at, 6) && gpos.Has(at + 6, 2ull * gpos.U16(at + 4));
      case 2: return gpos.Has(at + 4, 6ull * gpos.U16(at + 2));
      default: return true;
    }
  }

  View file;
  std::map<std::uint32_t, View> tables;
  int locFormat = 0;
  int glyphCount = 0;
  std::vector<Outline> outlines;
};

}  // namespace

// The Checker lives only for this call, so the bytes need to stay valid no longer than that.
TrueTypeCheck CheckTrueType(std::string_view bytes) { return Checker(bytes).Run(); }

}  // namespace Engine
