#pragma once
// Unpacks a zip archive into a directory without blocking the main thread. Unpack() makes a
// pump (a ZipUnpackerBehaviour on a scene object "ZipUnpackerBehaviour" that survives scene
// loads) and relays its events with this unpacker as sender, all on the main thread. After
// success the pump is gone; after a failure it stays, and Unpack() does nothing, until
// Cancel() disposes of it.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "stagetools/io/ArchiveUnpacker.h"
#include "stagetools/io/ZipUnpackerBehaviour.h"

namespace StageTools::IO {

class ZipUnpacker : public ArchiveUnpacker {
 public:
  ZipUnpacker(std::string archivePath, std::string targetDirectory);
  // Detaches from the pump and destroys it; a running extraction stops without any event.
  ~ZipUnpacker() override;

  // Does nothing while a pump exists.
  void Unpack() override;
  // While a pump exists: cancels it (a running extraction reports ArchiveUnpackFailed with
  // Canceled at once), destroys its scene object and forgets it. Does nothing otherwise.
  // The pump is forgotten before the event, so a handler may call Unpack() again.
  void Cancel() override;

 private:
  void ArchiveUnpackedHandler();
  void ArchiveUnpackProgressHandler(const std::string& filePath, std::int32_t fileCurrent, std::int32_t filesTotal);
  void ArchiveUnpackFailedHandler(ArchiveUnpackError error, const std::string& message);
  // Detaches the relay handlers from the pump, forgets it and asks for its object's
  // destruction (carried out at the end of the frame). Gives the pump, or null.
  ZipUnpackerBehaviour* ReleaseBehaviour();

  Engine::Ref<ZipUnpackerBehaviour> behaviour;
};

}  // namespace StageTools::IO
