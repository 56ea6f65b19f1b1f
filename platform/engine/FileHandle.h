#pragma once
// An open POSIX file descriptor, closed when the handle goes; for writes that must not follow
// links or replace files in place (open with O_NOFOLLOW / O_EXCL and hand the result here).
#include <cstddef>
#include <string>

namespace Engine {

class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int descriptor) : descriptor(descriptor) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool IsOpen() const { return descriptor >= 0; }
  int Descriptor() const { return descriptor; }
  // Writes every byte, retrying short writes and interruptions; false with errno set.
  bool WriteAll(const void* data, std::size_t size);
  // Closes now; false (errno set) when the system reports the written data as lost.
  bool Close();

 private:
  int descriptor = -1;
};

// The text of the current errno.
std::string ErrnoText();

}  // namespace Engine
