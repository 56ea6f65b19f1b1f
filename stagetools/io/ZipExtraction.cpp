/*
 * Unpacks an archive as a small state machine driven by Step(): with no archive it opens one, with
 * a reader it copies one buffer, otherwise it moves to the next entry. Start() resets the job,
 * then either a thread loops over the steps or TakeState() and Join() run them. The job fields
 * belong to the stepping side, and results cross to the owner only through state under the mutex.
 * A step that returns false has ended the job and released its files.
 */
#include "stagetools/io/ZipExtraction.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "stagetools/io/ArchiveEntryPath.h"

namespace StageTools::IO {

void ZipExtraction::Start(const std::string& archiveFile, const std::string& archivePassword,
                          const std::string& target) {
  if (HasWorker()) return;
  {
    std::lock_guard lock(mutex);
    state = {};
  }
  // The flag and the job fields are set before the thread is created, so the worker sees them
  // without a lock.
  stopRequested = false;
  archivePath = archiveFile;
  password = archivePassword;
  targetDirectory = target;
#ifdef PROUD_ZIP_EXTRACTION_PUMP
  pumping = true;
#else
  worker = std::thread([this] {
    std::size_t copied = 0;
    while (Step(copied)) {
    }
  });
#endif
}

bool ZipExtraction::HasWorker() const {
#ifdef PROUD_ZIP_EXTRACTION_PUMP
  return pumping;
#else
  return worker.joinable();
#endif
}

ZipExtractionState ZipExtraction::TakeState() {
#ifdef PROUD_ZIP_EXTRACTION_PUMP
  // Only file data counts towards the budget: sixteen full 64 KiB buffers reach 1 MiB and end the
  // loop, while opening steps and directory entries add nothing.
  for (std::size_t copied = 0; pumping && copied < kPumpBytes;) {
    if (!Step(copied)) pumping = false;
  }
#endif
  std::lock_guard lock(mutex);
  ZipExtractionState copy = state;
  // Cleared in the shared state after copying; the finished and error flags stay set until the
  // next Start().
  state.hasProgress = false;
  return copy;
}

void ZipExtraction::Join() {
#ifdef PROUD_ZIP_EXTRACTION_PUMP
  for (std::size_t copied = 0; pumping;) pumping = Step(copied);
#else
  if (worker.joinable()) worker.join();
#endif
}

void ZipExtraction::Stop() {
  stopRequested = true;
  // Without a thread, Join() runs one step here, which sees the flag and releases everything.
  Join();
}

bool ZipExtraction::Step(std::size_t& copied) {
  // An exception escaping the thread function would terminate the process, so it becomes a
  // published error.
  try {
    if (stopRequested) {
      Release();
      return false;
    }
    if (!archive) return OpenArchive();
    if (reader) return CopyBuffer(copied);
    return NextEntry();
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}

bool ZipExtraction::OpenArchive() {
  archive = std::make_unique<Engine::ZipArchive>();
  std::string error;
  if (!archive->Open(archivePath, error)) return Fail(error);
  if (!password.empty()) archive->SetPassword(password);
  entry = 0;
  entries = archive->EntryCount();
  // The published count has 32 bits, so more entries than 2147483647 are capped there, and the
  // current index with them.
  total = static_cast<std::int32_t>(std::min<std::int64_t>(entries, std::numeric_limits<std::int32_t>::max()));
  output.emplace(targetDirectory);
  buffer.resize(kCopyBufferSize);
  return true;
}

bool ZipExtraction::NextEntry() {
  if (entry >= entries) {
    // Released before the result is published, as in Fail(), so an owner who sees the end finds no
    // output file still open.
    Release();
    PublishFinished();
    return false;
  }
  const std::int64_t index = entry++;
  Engine::ZipEntry item;
  std::string error;
  if (!archive->GetEntry(index, item, error)) return Fail(error);
  if (item.isDirectory) return true;
  std::string relative;
  if (!ResolveArchiveEntryPath(targetDirectory, item, filePath, error, &relative)) return Fail(error);
  // With 10 entries, index 4 publishes 5 of 10. Skipped directories leave gaps in the numbers, and
  // a triple not yet taken is overwritten by the next.
  PublishProgress(filePath, static_cast<std::int32_t>(std::min<std::int64_t>(index + 1, total)), total);
  reader = archive->OpenEntry(index, error);
  if (!reader) return Fail("Cannot read " + filePath + " from the archive: " + error);
  file = output->CreateFile(relative, error);
  if (!file.IsOpen()) return Fail(error);
  return true;
}

bool ZipExtraction::CopyBuffer(std::size_t& copied) {
  const std::int64_t count = reader->Read(buffer.data(), buffer.size());
  if (count < 0) return Fail("Cannot read " + filePath + " from the archive: " + reader->Error());
  if (count > 0) {
    if (!file.WriteAll(buffer.data(), static_cast<std::size_t>(count)))
      return Fail("Cannot write file " + filePath + ": " + Engine::ErrnoText());
    copied += static_cast<std::size_t>(count);
    return true;
  }
  // With the reader gone, the next step returns to NextEntry(). An empty entry comes here on its
  // first read and leaves an empty file.
  reader.reset();
  if (!file.Close()) return Fail("Cannot write file " + filePath + ": " + Engine::ErrnoText());
  return true;
}

bool ZipExtraction::Fail(const std::string& message) {
  Release();
  PublishError(message);
  return false;
}

// Drops the reader before the archive it was opened from. A null archive would make another Step()
// open it again, so callers return false afterwards.
void ZipExtraction::Release() {
  file = Engine::FileHandle();
  reader.reset();
  output.reset();
  archive.reset();
}

void ZipExtraction::PublishProgress(const std::string& path, std::int32_t fileCurrent, std::int32_t filesTotal) {
  std::lock_guard lock(mutex);
  state.hasProgress = true;
  state.filePath = path;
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
