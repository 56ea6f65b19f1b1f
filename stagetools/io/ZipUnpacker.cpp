/*
 * Delegates the extraction to a pump component and raises the pump's events again as its own. The
 * reference to the pump decides what is allowed: Unpack() needs it empty, Cancel() needs it set.
 * Success and destruction detach the handlers through ReleaseBehaviour(), while Cancel() leaves
 * them attached so that the cancellation is still reported.
 */
#include "stagetools/io/ZipUnpacker.h"

#include <utility>

#include "platform/engine/GameObject.h"

namespace StageTools::IO {

ZipUnpacker::ZipUnpacker(std::string archivePath, std::string targetDirectory)
    : ArchiveUnpacker(std::move(archivePath), std::move(targetDirectory)) {}

ZipUnpacker::~ZipUnpacker() {
  // The handlers are already detached, so Cancel() stops the worker but its failure event no
  // longer reaches this dying object.
  if (ZipUnpackerBehaviour* pump = ReleaseBehaviour()) pump->Cancel();
}

void ZipUnpacker::Unpack() {
  if (behaviour) return;
  Engine::GameObject* object = Engine::GameObject::Create("ZipUnpackerBehaviour");
  Engine::DontDestroyOnLoad(object);
  ZipUnpackerBehaviour* pump = object->AddComponent<ZipUnpackerBehaviour>();
  behaviour = pump;
  pump->Init(archivePath, targetDirectory);
  // The lambdas hold a raw this, so each is registered with this as owner, which lets
  // ReleaseBehaviour() remove them before the unpacker goes away.
  pump->ArchiveUnpacked.Add([this](ArchiveUnpacker*) { ArchiveUnpackedHandler(); }, this);
  pump->ArchiveUnpackProgress.Add(
      [this](ArchiveUnpacker*, const std::string& filePath, std::int32_t fileCurrent, std::int32_t filesTotal) {
        ArchiveUnpackProgressHandler(filePath, fileCurrent, filesTotal);
      },
      this);
  pump->ArchiveUnpackFailed.Add([this](ArchiveUnpacker*, ArchiveUnpackError error,
                                       const std::string& message) { ArchiveUnpackFailedHandler(error, message); },
                                this);
  pump->Unpack();
}

void ZipUnpacker::Cancel() {
  ZipUnpackerBehaviour* pump = behaviour.Get();
  if (!pump) return;
  // The pump's object is destroyed at the end of the frame, so the pump still runs its
  // Cancel() here; forgotten first, a handler may start over or drop this unpacker.
  behaviour = nullptr;
  Engine::Destroy(&pump->gameObject());
  // Nothing of this object is used after the call, since a handler may have deleted it. After an
  // earlier failure the worker is already joined, so this raises no second event.
  pump->Cancel();
}

ZipUnpackerBehaviour* ZipUnpacker::ReleaseBehaviour() {
  ZipUnpackerBehaviour* pump = behaviour.Get();
  if (!pump) return nullptr;
  behaviour = nullptr;
  pump->ArchiveUnpacked.RemoveOwner(this);
  pump->ArchiveUnpackProgress.RemoveOwner(this);
  pump->ArchiveUnpackFailed.RemoveOwner(this);
  Engine::Destroy(&pump->gameObject());
  return pump;
}

void ZipUnpacker::ArchiveUnpackedHandler() {
  // The pump is forgotten before the event, so a success handler can call Unpack() again and get a
  // new one.
  ReleaseBehaviour();
  OnArchiveUnpacked();
}

void ZipUnpacker::ArchiveUnpackProgressHandler(const std::string& filePath, std::int32_t fileCurrent,
                                               std::int32_t filesTotal) {
  OnArchiveUnpackProgress(filePath, fileCurrent, filesTotal);
}

void ZipUnpacker::ArchiveUnpackFailedHandler(ArchiveUnpackError error, const std::string& message) {
  OnArchiveUnpackFailed(error, message);
}

}  // namespace StageTools::IO
