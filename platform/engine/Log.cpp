/*
 * Fans each log line out to stderr and to the attached captures. The level-named calls go through
 * Write, which holds one mutex while it prints and while it appends to every capture. A LogCapture
 * adds itself to the shared list when constructed and removes itself when destroyed, under the
 * same mutex, so Write finds only living captures there.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

// A function-local static is built on first use, so logging already works from the static
// initialisers of other source files.
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> c;
  return c;
}
LogLevel consoleLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
  }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(LogMutex());
  // With the console level at None (3) the first test passes only for None itself, which the
  // second test rejects, so nothing is printed.
  if (level >= consoleLevel && level != LogLevel::None) {
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  for (LogCapture* c : Captures()) c->lines.push_back({level, std::string(text)});
}

void Log::SetConsoleLevel(LogLevel level) { consoleLevel = level; }
LogLevel Log::ConsoleLevel() { return consoleLevel; }

// Names match exactly, in lower case; on an unknown name `out` keeps its old value.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
  if (name == "info") out = LogLevel::Info;
  else if (name == "warning") out = LogLevel::Warning;
  else if (name == "error") out = LogLevel::Error;
  else if (name == "none") out = LogLevel::None;
  else return false;
  return true;
}

LogCapture::LogCapture() {
  std::lock_guard lock(LogMutex());
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(LogMutex());
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice counts once. An empty text is found
// in every line.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(l.text);
  return out;
}

}  // namespace Engine
