#pragma once
// Lower and upper case of UTF-8 text by the simple Unicode case mapping of Basic Latin,
// Latin-1, Latin Extended-A, Greek and Cyrillic: "ŽLUŤOUČKÝ KŮŇ" <-> "žluťoučký kůň".
// Other characters and ill-formed bytes are kept as they are.
#include <string>
#include <string_view>

namespace StageTools::Utils {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

char32_t ToLowerChar(char32_t codePoint);
char32_t ToUpperChar(char32_t codePoint);

}  // namespace StageTools::Utils
