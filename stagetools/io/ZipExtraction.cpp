#include "stagetools/io/ZipExtraction.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "stagetools/io/ArchiveEntryPath.h"

namespace StageTools::IO {
namespace {

// Output buffer of a file being written: larger than the copy buffer, fewer system calls.
constexpr std::size_t kFileBufferSize = 64 * 1024;

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void ZipExtraction::Start(const std::string& archivePath, const std::string& password,
                          const std::string& targetDirectory) {
  if (worker.joinable()) return;
  {
    std::lock_guard lock(mutex);
    state = {};
  }
  stopRequested = false;
  worker = std::thread(
      [this, archivePath, password, targetDirectory] { ExtractZipFile(archivePath, password, targetDirectory); });
}

ZipExtractionState ZipExtraction::TakeState() {
  std::lock_guard lock(mutex);
  ZipExtractionState copy = state;
  state.hasProgress = false;
  return copy;
}

void ZipExtraction::Join() {
  if (worker.joinable()) worker.join();
}

void ZipExtraction::Stop() {
  stopRequested = true;
  Join();
}

void ZipExtraction::ExtractZipFile(const std::string& archivePath, const std::string& password,
                                   const std::string& targetDirectory) {
  try {
    Engine::ZipArchive archive;
    std::string error;
    if (!archive.Open(archivePath, error)) return PublishError(error);
    if (!password.empty()) archive.SetPassword(password);
    const std::int64_t count = archive.EntryCount();
    const auto total =
        static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
    for (std::int64_t i = 0; i < count; ++i) {
      if (stopRequested) return;
      Engine::ZipEntry entry;
      if (!archive.GetEntry(i, entry, error)) return PublishError(error);
      if (entry.isDirectory) continue;
      std::string fullPath;
      if (!ResolveArchiveEntryPath(targetDirectory, entry, fullPath, error)) return PublishError(error);
      const std::filesystem::path directory = std::filesystem::path(fullPath).parent_path();
      std::error_code code;
      if (!directory.empty() && !std::filesystem::create_directories(directory, code) && code) {
        return PublishError("Cannot create directory " + directory.string() + ": " + code.message());
      }
      PublishProgress(fullPath, static_cast<std::int32_t>(std::min<std::int64_t>(i + 1, total)), total);
      if (!ExtractEntry(archive, i, fullPath, error)) return PublishError(error);
    }
    if (!stopRequested) PublishFinished();
  } catch (const std::exception& e) {
    PublishError(e.what());
  }
}

bool ZipExtraction::ExtractEntry(Engine::ZipArchive& archive, std::int64_t index, const std::string& fullPath,
                                 std::string& error) {
  std::unique_ptr<Engine::ZipEntryReader> reader = archive.OpenEntry(index, error);
  if (!reader) {
    error = "Cannot read " + fullPath + " from the archive: " + error;
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fullPath.c_str(), "wb"));
  if (!file) {
    error = "Cannot create file " + fullPath + ": " + ErrnoText();
    return false;
  }
  std::setvbuf(file.get(), nullptr, _IOFBF, kFileBufferSize);
  char buffer[kCopyBufferSize];
  while (!stopRequested) {
    const std::int64_t count = reader->Read(buffer, sizeof buffer);
    if (count < 0) {
      error = "Cannot read " + fullPath + " from the archive: " + reader->Error();
      return false;
    }
    if (count == 0) break;
    if (std::fwrite(buffer, 1, static_cast<std::size_t>(count), file.get()) != static_cast<std::size_t>(count)) {
      error = "Cannot write file " + fullPath + ": " + ErrnoText();
      return false;
    }
  }
  if (std::fclose(file.release()) != 0) {
    error = "Cannot write file " + fullPath + ": " + ErrnoText();
    return false;
  }
  return true;
}

void ZipExtraction::PublishProgress(const std::string& filePath, std::int32_t fileCurrent, std::int32_t filesTotal) {
  std::lock_guard lock(mutex);
  state.hasProgress = true;
  state.filePath = filePath;
  state.fileCurrent = fileCurrent;
  state.filesTotal = filesTotal;
}

void ZipExtraction::PublishError(const std::string& message) {
  std::lock_guard lock(mutex);
  state.hasError = true;
  state.errorType = ArchiveUnpackError::IOException;
  state.errorMessage = message;
}

void ZipExtraction::PublishFinished() {
  std::lock_guard lock(mutex);
  state.unpackingFinished = true;
}

}  // namespace StageTools::IO
