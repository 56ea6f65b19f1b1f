/*
 * Owns one descriptor, with -1 meaning none; a move leaves -1 in the source, which then has
 * nothing to close.
 */
#include "platform/engine/FileHandle.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace Engine {

FileHandle::~FileHandle() { Close(); }

FileHandle::FileHandle(FileHandle&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor = std::exchange(other.descriptor, -1);
  }
  return *this;
}

bool FileHandle::WriteAll(const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(descriptor, next, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A zero return from write sets no errno, so EIO gives ErrnoText something to report.
      if (written == 0) errno = EIO;
      return false;
    }
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool FileHandle::Close() {
  if (descriptor < 0) return true;
  // The descriptor is forgotten before the result is known, so a failed close is not repeated on a
  // number the system may have reused.
  const int result = ::close(std::exchange(descriptor, -1));
  return result == 0 || errno == EINTR;
}

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

}  // namespace Engine
