/*
 * Reads and writes UTF-8 and converts it to and from UTF-16. DecodeUtf8 turns bytes into a code
 * point and a length, AppendUtf8 does the reverse, and the two conversions are loops over them.
 * Bad input never stops a conversion: it comes out as U+FFFD and the loop goes on after the units
 * it took. No state is kept between calls.
 */
#include "stagetools/utils/Utf8.h"

namespace StageTools::Utils {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string_view SkipUtf8Bom(std::string_view text) {
  // substr clamps to the length of the text, so one shorter than the mark, even an empty one, just
  // compares unequal.
  if (text.substr(0, Utf8Bom.size()) == Utf8Bom) text.remove_prefix(Utf8Bom.size());
  return text;
}

DecodedChar DecodeUtf8(std::string_view text, std::size_t position) {
  // Unsigned because char may be signed, and a byte such as 0xC3 would then be negative and pass
  // the ASCII test.
  const auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length;
  char32_t codePoint;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07;
  } else {
    return {Replacement, 1, false};
  }
  std::size_t taken = 1;
  for (; taken < length; ++taken) {
    // The bytes accepted so far are taken together: E2 82 followed by 'A' gives one U+FFFD of
    // length 2, and 'A' is decoded next.
    if (position + taken >= text.size()) return {Replacement, taken, false};
    const auto byte = static_cast<unsigned char>(text[position + taken]);
    if (!IsContinuation(byte)) return {Replacement, taken, false};
    codePoint = (codePoint << 6) | (byte & 0x3F);
    // The lead byte and the first continuation byte show overlong forms, surrogates and
    // values beyond U+10FFFF (two-byte leads C0 and C1 are already refused above).
    if (taken == 1) {
      // The smallest value the sequence can still reach, with zeros for the bits to come: ED A0
      // gives 0x360 << 6 = 0xD800, a surrogate.
      const char32_t high = codePoint << (6 * (length - 2));
      if ((length == 3 && (high < 0x800 || (high >= 0xD800 && high <= 0xDFFF))) ||
          (length == 4 && (high < 0x10000 || high > 0x10FFFF))) {
        return {Replacement, 1, false};
      }
    }
  }
  return {codePoint, length, true};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = Replacement;
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for the whole result, as no sequence yields more UTF-16 units than it has bytes.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const DecodedChar c = DecodeUtf8(text, i);
    i += c.length;
    if (c.codePoint >= 0x10000) {
      // U+1F600 leaves 0xF600 here, which gives the units D83D and DE00.
      const char32_t v = c.codePoint - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(c.codePoint);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    // The length test comes before text[i + 1] is read, so a high surrogate ending the text counts
    // as unpaired.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, unit);  // an unpaired surrogate becomes U+FFFD
  }
  return out;
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace StageTools::Utils
