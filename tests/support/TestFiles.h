#pragma once
// Zip archives built for a test (temporary folders and whole-file helpers are in TempFolder.h).
#include <zip.h>

#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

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
    if (!item.password.empty()) {
      // AES needs a crypto backend, which the browser build's libzip has not: the old zip
      // encryption stands in there.
      const zip_uint16_t method =
          zip_encryption_method_supported(ZIP_EM_AES_256, 1) ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
      if (zip_file_set_encryption(archive, index, method, item.password.c_str()) != 0)
        throw std::runtime_error("cannot encrypt " + item.name + ": " + zip_strerror(archive));
    }
    if (item.kind == ZipItem::Kind::SymbolicLink) {
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error(std::string("zip_close failed: ") + zip_strerror(archive));
}

}  // namespace TestSupport
