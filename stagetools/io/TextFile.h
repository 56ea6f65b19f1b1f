#pragma once
// Whole UTF-8 text files, and the platform's line terminator.
#include <string>
#include <string_view>

namespace StageTools::IO {

#ifdef _WIN32
inline constexpr std::string_view NewLine = "\r\n";
#else
inline constexpr std::string_view NewLine = "\n";
#endif

enum class ByteOrderMark { Without, With };

// Reads the whole file as UTF-8 text, a leading byte-order mark skipped. On failure returns
// false and sets error to a description naming the path.
bool ReadAllText(const std::string& path, std::string& text, std::string& error);

// Creates or truncates the file and writes text, after a UTF-8 byte-order mark when asked.
// The file is closed in every case. On failure returns false and sets error.
bool WriteAllText(const std::string& path, std::string_view text, ByteOrderMark bom, std::string& error);

}  // namespace StageTools::IO
