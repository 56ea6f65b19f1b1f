#pragma once
// Small string helpers: splitting, trimming, comparing.
#include <string>
#include <string_view>
#include <vector>

namespace StageTools::Utils {

enum class SplitOptions { None, RemoveEmptyEntries };

// Pieces of text between the separators: "a::b" gives "a", "", "b" with None and "a", "b"
// with RemoveEmptyEntries; an empty text gives one empty piece (None) or none.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);

// text without leading and trailing Unicode white space (see IsWhiteSpace).
std::string_view Trim(std::string_view text);

// Equality with ASCII letters compared case-insensitively; other bytes must be equal.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

}  // namespace StageTools::Utils
