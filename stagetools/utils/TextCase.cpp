/*
 * Changes the case of UTF-8 text one character at a time. ToLower and ToUpper both run MapCase,
 * which decodes a character, passes it through ToLowerChar or ToUpperChar and encodes the result
 * again. The mapping uses code point ranges with fixed offsets, and single comparisons for the
 * exceptions. One character always maps to one character, so U+00DF has no upper case here.
 */
#include "stagetools/utils/TextCase.h"

#include "stagetools/utils/Utf8.h"

namespace StageTools::Utils {
namespace {

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
bool IsEven(char32_t c) { return c % 2 == 0; }

template <char32_t (*Map)(char32_t)>
std::string MapCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const DecodedChar c = DecodeUtf8(text, i);
    // Ill-formed bytes are copied raw; encoding c.codePoint for them would write U+FFFD instead.
    if (c.valid) AppendUtf8(out, Map(c.codePoint));
    else out.append(text.substr(i, c.length));
    i += c.length;
  }
  return out;
}

}  // namespace

char32_t ToLowerChar(char32_t c) {
  if (In(c, 'A', 'Z')) return c + 32;
  if (c < 0xC0) return c;
  if (In(c, 0xC0, 0xDE) && c != 0xD7) return c + 32;
  // Even is upper and odd is lower in these ranges; the ranges of the next test are the other way
  // round, so U+017D becomes U+017E.
  if (In(c, 0x100, 0x12F) || In(c, 0x132, 0x137) || In(c, 0x14A, 0x177)) return IsEven(c) ? c + 1 : c;
  if (In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) return IsEven(c) ? c : c + 1;
  // Not reversible: ToUpperChar turns 'i' into plain 'I'.
  if (c == 0x130) return 'i';
  if (c == 0x178) return 0xFF;
  if (c == 0x386) return 0x3AC;
  if (In(c, 0x388, 0x38A)) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (In(c, 0x38E, 0x38F)) return c + 63;
  if (In(c, 0x391, 0x3AB) && c != 0x3A2) return c + 32;
  if (In(c, 0x400, 0x40F)) return c + 80;
  if (In(c, 0x410, 0x42F)) return c + 32;
  return c;
}

char32_t ToUpperChar(char32_t c) {
  if (In(c, 'a', 'z')) return c - 32;
  if (c < 0xB5) return c;
  if (c == 0xB5) return 0x39C;
  if (In(c, 0xE0, 0xFE) && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (In(c, 0x100, 0x12F) || In(c, 0x132, 0x137) || In(c, 0x14A, 0x177)) return IsEven(c) ? c : c - 1;
  if (In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) return IsEven(c) ? c - 1 : c;
  if (c == 0x131) return 'I';
  if (c == 0x17F) return 'S';
  if (c == 0x3AC) return 0x386;
  if (In(c, 0x3AD, 0x3AF)) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (In(c, 0x3CD, 0x3CE)) return c - 63;
  // Must precede the range below, which would give the unassigned U+03A2.
  if (c == 0x3C2) return 0x3A3;
  if (In(c, 0x3B1, 0x3CB)) return c - 32;
  if (In(c, 0x430, 0x44F)) return c - 32;
  if (In(c, 0x450, 0x45F)) return c - 80;
  return c;
}

std::string ToLower(std::string_view text) { return MapCase<ToLowerChar>(text); }

std::string ToUpper(std::string_view text) { return MapCase<ToUpperChar>(text); }

}  // namespace StageTools::Utils
