#pragma once
// Extracts a zip archive into a directory on a worker thread. The worker publishes its
// progress and its result under a lock; the owning thread reads them with TakeState().
// Directory entries are skipped (folders are made for the files in them); an existing file
// is removed and written anew, and nothing is written through a symbolic link inside the
// target (see OutputFolder); files the archive does not contain are left alone; nothing
// written is removed when the extraction fails or stops.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ZipArchive.h"
#include "stagetools/io/ArchiveUnpacker.h"
#include "stagetools/io/OutputFolder.h"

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

  ZipExtraction() = default;
  ~ZipExtraction() { Stop(); }
  ZipExtraction(const ZipExtraction&) = delete;
  ZipExtraction& operator=(const ZipExtraction&) = delete;

  // Starts a worker with a fresh state unless one exists. An empty password is none.
  void Start(const std::string& archivePath, const std::string& password, const std::string& targetDirectory);
  // A worker exists: from Start() until Join() or Stop().
  bool HasWorker() const { return worker.joinable(); }
  // A copy of the published state; clears hasProgress, so each triple is taken once.
  ZipExtractionState TakeState();
  // Waits for the worker to end and forgets it.
  void Join();
  // Asks the worker to stop at its next step (between two buffer copies at the latest),
  // waits for it and forgets it.
  void Stop();

 private:
  void ExtractZipFile(const std::string& archivePath, const std::string& password, const std::string& targetDirectory);
  bool ExtractEntry(Engine::ZipArchive& archive, std::int64_t index, OutputFolder& output, const std::string& relative,
                    const std::string& fullPath, std::vector<char>& buffer, std::string& error);
  void PublishProgress(const std::string& filePath, std::int32_t fileCurrent, std::int32_t filesTotal);
  void PublishError(const std::string& message);
  void PublishFinished();

  std::thread worker;
  std::atomic<bool> stopRequested{false};
  std::mutex mutex;
  ZipExtractionState state;  // guarded by mutex
};

}  // namespace StageTools::IO
