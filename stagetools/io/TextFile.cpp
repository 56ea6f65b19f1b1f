/*
 * Moves whole files through C stdio in binary mode, so line endings pass unchanged. Both functions
 * clear errno first and build their failure message from it. The reader fills a local string and
 * assigns text only once the whole file is in, so a failed read leaves the caller's string as it
 * was.
 */
#include "stagetools/io/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "stagetools/utils/Utf8.h"

namespace StageTools::IO {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Describe(const char* what, const std::string& path, int code) {
  return std::string(what) + " '" + path + "': " + std::generic_category().message(code);
}

}  // namespace

bool ReadAllText(const std::string& path, std::string& text, std::string& error) {
  errno = 0;
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = Describe("Cannot open file", path, errno);
    return false;
  }
  std::string content;
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, count);
  if (std::ferror(file.get())) {
    // fread need not set errno, so a failure that left it at 0 is reported as EIO instead of as a
    // success message.
    error = Describe("Cannot read file", path, errno ? errno : EIO);
    return false;
  }
  const std::string_view body = Utils::SkipUtf8Bom(content);
  // Equal sizes mean no mark was skipped, so the buffer is moved; otherwise body points into
  // content and is copied out.
  text = content.size() == body.size() ? std::move(content) : std::string(body);
  return true;
}

bool WriteAllText(const std::string& path, std::string_view text, ByteOrderMark bom, std::string& error) {
  errno = 0;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = Describe("Cannot open file for writing", path, errno);
    return false;
  }
  bool written = true;
  if (bom == ByteOrderMark::With) {
    written = std::fwrite(Utils::Utf8Bom.data(), 1, Utils::Utf8Bom.size(), file.get()) == Utils::Utf8Bom.size();
  }
  if (written && !text.empty()) written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
  // release() keeps FileCloser from closing the handle again. Buffered bytes may be written only
  // now, so a failed close counts as a failed write.
  const int closed = std::fclose(file.release());
  if (!written || closed != 0) {
    error = Describe("Cannot write file", path, errno ? errno : EIO);
    return false;
  }
  return true;
}

}  // namespace StageTools::IO
