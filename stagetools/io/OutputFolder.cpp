/*
 * Creates files below a root folder by walking descriptors instead of whole paths. CreateFile has
 * OpenParent open the folder that will hold the file, then removes and creates the last segment
 * relative to that descriptor. The folder stays open in parent, with its relative path in
 * parentName, for the next file in the same place.
 */
#include "stagetools/io/OutputFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace StageTools::IO {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

}  // namespace

OutputFolder::OutputFolder(std::string path) : path(std::move(path)) {}

Engine::FileHandle OutputFolder::CreateFile(const std::string& relative, std::string& error) {
  if (!OpenParent(relative, error)) return {};
  const std::size_t slash = relative.rfind('/');
  // For "a/b/c.txt" the name is "c.txt" and OpenParent has opened "a/b".
  const std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);
  const std::string full = path + "/" + relative;
  // A missing file is fine. With flags 0 unlinkat does not remove a directory, so one at this name
  // ends in the error.
  if (::unlinkat(parent.Descriptor(), name.c_str(), 0) != 0 && errno != ENOENT) {
    error = "Cannot replace file " + full + ": " + Engine::ErrnoText();
    return {};
  }
  // O_EXCL makes the call fail if something took the name again after the unlink.
  Engine::FileHandle file(
      ::openat(parent.Descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!file.IsOpen()) error = "Cannot create file " + full + ": " + Engine::ErrnoText();
  return file;
}

bool OutputFolder::OpenParent(const std::string& relative, std::string& error) {
  const std::size_t slash = relative.rfind('/');
  const std::string wanted = slash == std::string::npos ? std::string() : relative.substr(0, slash);
  if (parent.IsOpen() && parentName == wanted) return true;
  // Dropped before the walk, so a failure below leaves no open parent that a later call could
  // match with parentName.
  parent = {};
  std::error_code code;
  // The code is not checked, since the open that follows fails if the folder is not there.
  std::filesystem::create_directories(path, code);
  Engine::FileHandle folder(::open(path.c_str(), kFolderFlags));
  if (!folder.IsOpen()) {
    error = "Cannot create directory " + path + ": " + Engine::ErrnoText();
    return false;
  }
  // For "a/b" the first pass takes "a" and sets start to 2; the second takes "b" and sets it to 4,
  // which ends the loop.
  std::size_t start = 0;
  while (start < wanted.size()) {
    std::size_t end = wanted.find('/', start);
    if (end == std::string::npos) end = wanted.size();
    const std::string name = wanted.substr(start, end - start);
    const std::string walked = path + "/" + wanted.substr(0, end);
    start = end + 1;
    // An existing entry of any kind passes here; the open below rejects it unless it is a real
    // folder.
    if (::mkdirat(folder.Descriptor(), name.c_str(), 0777) != 0 && errno != EEXIST) {
      error = "Cannot create directory " + walked + ": " + Engine::ErrnoText();
      return false;
    }
    Engine::FileHandle next(::openat(folder.Descriptor(), name.c_str(), kFolderFlags | O_NOFOLLOW));
    if (!next.IsOpen()) {
      const bool link = errno == ELOOP || errno == ENOTDIR;
      error = "Cannot create directory " + walked + ": " +
              (link ? std::string("a symbolic link or a file is in its place") : Engine::ErrnoText());
      return false;
    }
    folder = std::move(next);
  }
  parent = std::move(folder);
  parentName = wanted;
  return true;
}

}  // namespace StageTools::IO
