#pragma once
// Logging with three levels. Lines go to stderr (filtered by the minimum level) and to
// every attached capture, so tests can read what the system logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Minimum level printed to stderr (captures see every line).
  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();
  static bool ParseLevel(std::string_view name, LogLevel& out);
};

// Collects every log line written while it exists.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines; }
  bool Contains(std::string_view text) const;  // any line containing text
  int Count(std::string_view text) const;      // lines containing text
  std::vector<std::string> Texts() const;
  void Clear() { lines.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines;
};

}  // namespace Engine
