#pragma once
// Extracts a zip archive into a directory, a step at a time (the next entry, or one buffer of
// a file). Where threads exist the steps run on a worker thread, which publishes its progress
// and its result under a lock; the owning thread reads them with TakeState(). The unthreaded
// browser build has no worker: each TakeState() first runs a bounded amount of steps on the
// calling (main) thread, kPumpBytes of file data at most, so an extraction polled once a frame
// advances by at most that much per frame.
// Directory entries are skipped (folders are made for the files in them); an existing file
// is removed and written anew, and nothing is written through a symbolic link inside the
// target (see OutputFolder); files the archive does not contain are left alone; nothing
// written is removed when the extraction fails or stops.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ZipArchive.h"
#include "stagetools/io/ArchiveUnpacker.h"
#include "stagetools/io/OutputFolder.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define PROUD_ZIP_EXTRACTION_PUMP 1
#endif

namespace StageTools::IO {

struct ZipExtractionState {
  bool hasProgress = false;      // a progress triple was published since the last TakeState()
  std::string filePath;          // full path of the file being written
  std::int32_t fileCurrent = 0;  // 1-based index of its entry among all entries
  std::int32_t filesTotal = 0;   // entries in the archive, directories included
  bool unpackingFinished = false;
  bool hasError = false;
  ArchiveUnpackError errorType = ArchiveUnpackError::IOException;
  std::string errorMessage;
};

class ZipExtraction {
 public:
  // Bytes read from the archive and written to the file in one step.
  static constexpr std::size_t kCopyBufferSize = 64 * 1024;
  static constexpr std::size_t kPumpBytes = 1024 * 1024;

  ZipExtraction() = default;
  ~ZipExtraction() { Stop(); }
  ZipExtraction(const ZipExtraction&) = delete;
  ZipExtraction& operator=(const ZipExtraction&) = delete;

  // Starts a worker with a fresh state unless one exists. An empty password is none.
  void Start(const std::string& archivePath, const std::string& password, const std::string& targetDirectory);
  // A worker exists: from Start() until Join() or Stop().
  bool HasWorker() const;
  // A copy of the published state; clears hasProgress, so each triple is taken once.
  ZipExtractionState TakeState();
  // Waits for the worker to end and forgets it.
  void Join();
  // Asks the worker to stop at its next step (between two buffer copies at the latest),
  // waits for it and forgets it.
  void Stop();

 private:
  // Runs one step; false once the extraction has ended (finished, failed or stopped).
  bool Step(std::size_t& copied);
  bool OpenArchive();
  bool NextEntry();
  bool CopyBuffer(std::size_t& copied);
  bool Fail(const std::string& message);
  void Release();
  void PublishProgress(const std::string& filePath, std::int32_t fileCurrent, std::int32_t filesTotal);
  void PublishError(const std::string& message);
  void PublishFinished();

  // The job: set by Start(), used by the steps only.
  std::string archivePath, password, targetDirectory;
  std::unique_ptr<Engine::ZipArchive> archive;
  std::optional<OutputFolder> output;
  std::int64_t entry = 0, entries = 0;
  std::int32_t total = 0;
  std::unique_ptr<Engine::ZipEntryReader> reader;
  Engine::FileHandle file;
  std::string filePath;
  std::vector<char> buffer;

#ifdef PROUD_ZIP_EXTRACTION_PUMP
  bool pumping = false;
#else
  std::thread worker;
#endif
  std::atomic<bool> stopRequested{false};
  std::mutex mutex;
  ZipExtractionState state;  // guarded by mutex
};

}  // namespace StageTools::IO
