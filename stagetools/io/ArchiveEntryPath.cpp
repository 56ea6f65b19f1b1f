/*
 * Turns an archive entry's name into a path under the target directory, or gives the reason for
 * refusing it. The name is split at slashes and rebuilt from its accepted segments, and only that
 * rebuilt name is joined to the directory.
 */
#include "stagetools/io/ArchiveEntryPath.h"

#include <filesystem>

namespace StageTools::IO {
namespace {

bool IsDriveLetter(const std::string& segment) {
  // A segment shorter than two characters yields '\0', which fails the letter test before
  // segment[1] is compared.
  const char c = segment.size() >= 2 ? segment[0] : '\0';
  return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && segment[1] == ':';
}

// The reason the name cannot be written, or nullptr; relative receives the cleaned name.
const char* CheckName(const std::string& name, std::string& relative) {
  if (name.find('\\') != std::string::npos) return "contains a backslash";
  if (!name.empty() && name.front() == '/') return "has an absolute path";
  relative.clear();
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    // "a//./b" gives the segments "a", "", "." and "b", and relative becomes "a/b". Only a whole
    // ".." segment is refused, so "a..b" passes.
    const std::string segment = name.substr(start, end - start);
    start = end + 1;
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") return "has a \"..\" segment";
    if (IsDriveLetter(segment)) return "has a drive letter";
    if (!relative.empty()) relative += '/';
    relative += segment;
  }
  if (relative.empty()) return "has no file name";
  return nullptr;
}

}  // namespace

bool ResolveArchiveEntryPath(const std::string& targetDirectory, const Engine::ZipEntry& entry, std::string& fullPath,
                             std::string& error, std::string* relativeOut) {
  std::string relative;
  const char* reason = entry.isSymbolicLink ? "is a symbolic link" : CheckName(entry.name, relative);
  if (reason) {
    error = "Archive entry \"" + entry.name + "\" is not extracted: it " + reason;
    return false;
  }
  // relative never starts with a slash here; joining an absolute path would discard
  // targetDirectory.
  fullPath = (std::filesystem::path(targetDirectory) / relative).string();
  if (relativeOut) *relativeOut = relative;
  return true;
}

}  // namespace StageTools::IO
