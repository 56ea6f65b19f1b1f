#pragma once
// Temporary folders, whole-file reads and zip archives built for a test.
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "proud-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::string operator/(const std::string& name) const { return (path / name).string(); }

 private:
  std::filesystem::path path;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& data) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << data;
}

struct ZipItem {
  enum class Kind { File, Directory, SymbolicLink };
  static ZipItem File(std::string name, std::string data) { return {std::move(name), std::move(data), Kind::File}; }
  static ZipItem Directory(std::string name) { return {std::move(name), "", Kind::Directory}; }
  static ZipItem Link(std::string name, std::string target) {
    return {std::move(name), std::move(target), Kind::SymbolicLink};
  }
  ZipItem Stored() && {
    stored = true;
    return std::move(*this);
  }
  ZipItem Encrypted(std::string with) && {
    password = std::move(with);
    return std::move(*this);
  }

  std::string name;
  std::string data;  // file content, or the link target
  Kind kind = Kind::File;
  bool stored = false;   // not compressed
  std::string password;  // AES-256 encrypted with it when not empty

 private:
  ZipItem(std::string name, std::string data, Kind kind) : name(std::move(name)), data(std::move(data)), kind(kind) {}
};

// Writes a zip archive holding the items in order, deflated unless stored.
inline void WriteZip(const std::string& path, const std::vector<ZipItem>& items) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) throw std::runtime_error("zip_open failed");
  for (const ZipItem& item : items) {
    zip_int64_t index = -1;
    if (item.kind == ZipItem::Kind::Directory) {
      index = zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // Stored with the archive: zip_close reads the buffers.
      zip_source_t* source = zip_source_buffer(archive, item.data.data(), item.data.size(), 0);
      index = zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_UTF_8);
      if (index < 0) zip_source_free(source);
    }
    if (index < 0) throw std::runtime_error("cannot add " + item.name + ": " + zip_strerror(archive));
    if (item.stored) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    if (!item.password.empty()) zip_file_set_encryption(archive, index, ZIP_EM_AES_256, item.password.c_str());
    if (item.kind == ZipItem::Kind::SymbolicLink) {
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error(std::string("zip_close failed: ") + zip_strerror(archive));
}

}  // namespace TestSupport
