#pragma once
// Zip archive reader. Entry names are taken as UTF-8 whatever flags the archive carries.
// An archive and its entry readers are used by one thread at a time; every reader must be
// destroyed before its archive is closed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct zip;
struct zip_file;

namespace Engine {

struct ZipEntry {
  std::string name;        // as stored: '/'-separated, directories end with '/'
  std::uint64_t size = 0;  // decompressed size in bytes
  bool isDirectory = false;
  bool isSymbolicLink = false;
};

// The decompressed data of one entry, read in chunks.
class ZipEntryReader {
 public:
  ~ZipEntryReader();
  ZipEntryReader(const ZipEntryReader&) = delete;
  ZipEntryReader& operator=(const ZipEntryReader&) = delete;

  // Up to size bytes into buffer; 0 at the end of the data, -1 on an error (see Error()).
  std::int64_t Read(void* buffer, std::size_t size);
  const std::string& Error() const { return error; }

 private:
  friend class ZipArchive;
  explicit ZipEntryReader(zip_file* file) : file(file) {}
  zip_file* file;
  std::string error;
};

class ZipArchive {
 public:
  ZipArchive() = default;
  ~ZipArchive() { Close(); }
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Opens the file at path read-only; closes an archive opened before.
  bool Open(const std::string& path, std::string& error);
  // Closes the archive and its file.
  void Close();
  bool IsOpen() const { return archive != nullptr; }

  std::int64_t EntryCount() const;
  bool GetEntry(std::int64_t index, ZipEntry& entry, std::string& error) const;
  // Password for encrypted entries opened from now on; empty for none.
  void SetPassword(const std::string& password);
  std::unique_ptr<ZipEntryReader> OpenEntry(std::int64_t index, std::string& error);

 private:
  zip* archive = nullptr;
};

}  // namespace Engine
