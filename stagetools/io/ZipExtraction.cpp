#include "stagetools/io/ZipExtraction.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>

#include "stagetools/io/ArchiveEntryPath.h"

namespace StageTools::IO {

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
    OutputFolder output(targetDirectory);
    std::vector<char> buffer(kCopyBufferSize);
    for (std::int64_t i = 0; i < count; ++i) {
      if (stopRequested) return;
      Engine::ZipEntry entry;
      if (!archive.GetEntry(i, entry, error)) return PublishError(error);
      if (entry.isDirectory) continue;
      std::string fullPath;
      std::string relative;
      if (!ResolveArchiveEntryPath(targetDirectory, entry, fullPath, error, &relative)) return PublishError(error);
      PublishProgress(fullPath, static_cast<std::int32_t>(std::min<std::int64_t>(i + 1, total)), total);
      if (!ExtractEntry(archive, i, output, relative, fullPath, buffer, error)) return PublishError(error);
    }
    if (!stopRequested) PublishFinished();
  } catch (const std::exception& e) {
    PublishError(e.what());
  }
}

bool ZipExtraction::ExtractEntry(Engine::ZipArchive& archive, std::int64_t index, OutputFolder& output,
                                 const std::string& relative, const std::string& fullPath, std::vector<char>& buffer,
                                 std::string& error) {
  std::unique_ptr<Engine::ZipEntryReader> reader = archive.OpenEntry(index, error);
  if (!reader) {
    error = "Cannot read " + fullPath + " from the archive: " + error;
    return false;
  }
  Engine::FileHandle file = output.CreateFile(relative, error);
  if (!file.IsOpen()) return false;
  while (!stopRequested) {
    const std::int64_t count = reader->Read(buffer.data(), buffer.size());
    if (count < 0) {
      error = "Cannot read " + fullPath + " from the archive: " + reader->Error();
      return false;
    }
    if (count == 0) break;
    if (!file.WriteAll(buffer.data(), static_cast<std::size_t>(count))) {
      error = "Cannot write file " + fullPath + ": " + Engine::ErrnoText();
      return false;
    }
  }
  if (!file.Close()) {
    error = "Cannot write file " + fullPath + ": " + Engine::ErrnoText();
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
