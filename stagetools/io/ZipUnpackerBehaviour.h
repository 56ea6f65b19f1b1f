#pragma once
// The pump of a zip extraction: lives on its own scene object, runs the extraction on a
// worker thread and, once per frame on the main thread, turns what the worker published
// into events. The events carry no sender. Destroying the component stops a running worker
// without any event.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "stagetools/io/ArchiveUnpacker.h"
#include "stagetools/io/ZipExtraction.h"

namespace StageTools::IO {

class ZipUnpackerBehaviour : public Engine::Component {
 public:
  Engine::Event<ArchiveUnpacker*> ArchiveUnpacked;
  Engine::Event<ArchiveUnpacker*, const std::string&, std::int32_t, std::int32_t> ArchiveUnpackProgress;
  Engine::Event<ArchiveUnpacker*, ArchiveUnpackError, const std::string&> ArchiveUnpackFailed;

  // Stores the paths for the next Unpack(); the pump then has nothing to watch.
  void Init(std::string archivePath, std::string targetDirectory);
  // Starts the worker, without a password; ignored while a worker exists.
  void Unpack();
  // While a worker exists: stops it (files already written stay), forgets it and raises
  // ArchiveUnpackFailed(Canceled, "Canceled by User"). Does nothing otherwise.
  void Cancel();

  // Raises the latest progress (at most once per frame), then the failure or the success,
  // after the worker has ended.
  void Update() override;

  void OnArchiveUnpacked();
  void OnArchiveUnpackProgress(const std::string& filePath, std::int32_t fileCurrent, std::int32_t filesTotal);
  void OnArchiveUnpackFailed(ArchiveUnpackError error, const std::string& message);

 private:
  std::string archivePath;
  std::string targetDirectory;
  bool unpacking = false;  // the per-frame step has a worker to watch
  ZipExtraction extraction;
};

}  // namespace StageTools::IO
