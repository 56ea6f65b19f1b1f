#pragma once
// UTF-8 decoding and encoding, conversion to and from UTF-16, and the byte-order mark.
#include <cstddef>
#include <string>
#include <string_view>

namespace StageTools::Utils {

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// text without a leading UTF-8 byte-order mark.
std::string_view SkipUtf8Bom(std::string_view text);

struct DecodedChar {
  char32_t codePoint = 0;  // U+FFFD for an ill-formed sequence
  std::size_t length = 1;  // bytes taken, at least 1
  bool valid = false;
};

// Decodes the character starting at text[position] (position < text.size()). An ill-formed
// sequence (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF) takes
// its maximal bad prefix, at least one byte, so decoding always moves forward.
DecodedChar DecodeUtf8(std::string_view text, std::size_t position);

// Appends the UTF-8 form of codePoint; surrogates and values beyond U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// Conversions; every ill-formed sequence (and every unpaired surrogate) becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Unicode white space (the characters with the White_Space property).
bool IsWhiteSpace(char32_t codePoint);

}  // namespace StageTools::Utils
