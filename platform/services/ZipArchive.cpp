/*
 * Wraps libzip for read-only access by entry index, turning the library's error state into text
 * for the caller. Opening first closes the previous archive. Each reader owns a file handle taken
 * from the archive, so reopening, like closing, requires that earlier readers are gone.
 */
#include "platform/services/ZipArchive.h"

#include <zip.h>

namespace Engine {
namespace {

constexpr std::uint32_t kUnixFileTypeMask = 0170000;
constexpr std::uint32_t kUnixSymbolicLink = 0120000;

// A failed zip_open gives a code but no archive to query, so a temporary error object produces the
// text, which is copied before zip_error_fini can free it.
std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

ZipEntryReader::~ZipEntryReader() { zip_fclose(file); }

std::int64_t ZipEntryReader::Read(void* buffer, std::size_t size) {
  const zip_int64_t count = zip_fread(file, buffer, size);
  if (count < 0) error = zip_error_strerror(zip_file_get_error(file));
  return count;
}

bool ZipArchive::Open(const std::string& path, std::string& error) {
  Close();
  int code = ZIP_ER_OK;
  archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    error = path + ": " + ErrorText(code);
    return false;
  }
  return true;
}

void ZipArchive::Close() {
  if (!archive) return;
  zip_discard(archive);
  archive = nullptr;
}

std::int64_t ZipArchive::EntryCount() const { return archive ? zip_get_num_entries(archive, 0) : 0; }

bool ZipArchive::GetEntry(std::int64_t index, ZipEntry& entry, std::string& error) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  const char* name = archive ? zip_get_name(archive, index, ZIP_FL_ENC_RAW) : nullptr;
  if (!name || zip_stat_index(archive, index, 0, &stat) != 0) {
    error = archive ? zip_error_strerror(zip_get_error(archive)) : "Archive is not open";
    return false;
  }
  entry.name = name;
  entry.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
  entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // For entries made on Unix the upper 16 bits hold the file mode: 0120777 masks to 0120000, a
  // link, while 0100644 gives 0100000, a regular file. Unreadable attributes count as no link, not
  // as a failure.
  entry.isSymbolicLink = zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
                         system == ZIP_OPSYS_UNIX && ((attributes >> 16) & kUnixFileTypeMask) == kUnixSymbolicLink;
  return true;
}

void ZipArchive::SetPassword(const std::string& password) {
  if (archive) zip_set_default_password(archive, password.empty() ? nullptr : password.c_str());
}

std::unique_ptr<ZipEntryReader> ZipArchive::OpenEntry(std::int64_t index, std::string& error) {
  zip_file_t* file = archive ? zip_fopen_index(archive, index, 0) : nullptr;
  if (!file) {
    error = archive ? zip_error_strerror(zip_get_error(archive)) : "Archive is not open";
    return nullptr;
  }
  // The constructor is private and open to this friend class, so std::make_unique could not call
  // it.
  return std::unique_ptr<ZipEntryReader>(new ZipEntryReader(file));
}

}  // namespace Engine
