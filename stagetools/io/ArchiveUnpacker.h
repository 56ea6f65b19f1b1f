/*
 * Defines the base class of archive unpackers, which holds the two paths and the three events. A
 * subclass implements Unpack and Cancel and reports by calling the protected On... methods, which
 * add the sender and invoke the matching event. These methods contain no thread switch, so the
 * subclass has to see to the main thread.
 */
#pragma once
// Unpacks an archive into a directory; reports through three events on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Event.h"

namespace StageTools::IO {

enum class ArchiveUnpackError : std::int32_t { Canceled = 0, IOException = 1 };

// "Canceled" or "IOException".
const char* ArchiveUnpackErrorName(ArchiveUnpackError error);

// Declared ahead because the delegate types below take a pointer to it.
class ArchiveUnpacker;

using ArchiveUnpackedDelegate = std::function<void(ArchiveUnpacker* sender)>;
using ArchiveUnpackProgressDelegate = std::function<void(ArchiveUnpacker* sender, const std::string& filePath,
                                                         std::int32_t fileCurrent, std::int32_t filesTotal)>;
using ArchiveUnpackFailedDelegate =
    std::function<void(ArchiveUnpacker* sender, ArchiveUnpackError error, const std::string& message)>;

class ArchiveUnpacker {
 public:
  // The parameters hide the members of the same name inside the initialisers, so the moves take
  // from the parameters.
  ArchiveUnpacker(std::string archivePath, std::string targetDirectory)
      : archivePath(std::move(archivePath)), targetDirectory(std::move(targetDirectory)) {}
  // Virtual so that deleting through a base pointer also runs the subclass's destructor.
  virtual ~ArchiveUnpacker() = default;
  ArchiveUnpacker(const ArchiveUnpacker&) = delete;
  ArchiveUnpacker& operator=(const ArchiveUnpacker&) = delete;

  virtual void Unpack() = 0;
  virtual void Cancel() = 0;

  Engine::Event<ArchiveUnpacker*> ArchiveUnpacked;
  Engine::Event<ArchiveUnpacker*, const std::string&, std::int32_t, std::int32_t> ArchiveUnpackProgress;
  Engine::Event<ArchiveUnpacker*, ArchiveUnpackError, const std::string&> ArchiveUnpackFailed;

 protected:
  void OnArchiveUnpacked() { ArchiveUnpacked.Invoke(this); }
  // The counts are passed on unchanged, so the subclass decides whether fileCurrent starts at 0 or
  // 1.
  void OnArchiveUnpackProgress(const std::string& filePath, std::int32_t fileCurrent, std::int32_t filesTotal) {
    ArchiveUnpackProgress.Invoke(this, filePath, fileCurrent, filesTotal);
  }
  void OnArchiveUnpackFailed(ArchiveUnpackError error, const std::string& message) {
    ArchiveUnpackFailed.Invoke(this, error, message);
  }

  std::string archivePath;
  std::string targetDirectory;
};

}  // namespace StageTools::IO
