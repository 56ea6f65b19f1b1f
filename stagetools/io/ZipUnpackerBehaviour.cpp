/*
 * Polls a ZipExtraction once per frame and turns its state into events, progress first and then a
 * single ending. The unpacking flag gates the polling: Unpack() sets it, and it is cleared before
 * an ending event is raised, so a handler may start the next run.
 */
#include "stagetools/io/ZipUnpackerBehaviour.h"

#include <memory>
#include <utility>

#include "platform/engine/ComponentRegistry.h"

namespace StageTools::IO {

PROUD_REGISTER_COMPONENT(StageTools::IO::ZipUnpackerBehaviour, "ZipUnpackerBehaviour")

void ZipUnpackerBehaviour::Init(std::string archive, std::string target) {
  archivePath = std::move(archive);
  targetDirectory = std::move(target);
  unpacking = false;
}

void ZipUnpackerBehaviour::Unpack() {
  if (extraction.HasWorker()) return;
  unpacking = true;
  extraction.Start(archivePath, "", targetDirectory);
}

void ZipUnpackerBehaviour::Cancel() {
  if (!extraction.HasWorker()) return;
  // Stop() waits for the worker, so no file is being written any more when the handlers run.
  extraction.Stop();
  unpacking = false;
  OnArchiveUnpackFailed(ArchiveUnpackError::Canceled, "Canceled by User");
}

void ZipUnpackerBehaviour::Update() {
  if (!unpacking) return;
  const ZipExtractionState state = extraction.TakeState();
  if (state.hasProgress) {
    // Held before the event, because afterwards this component may be gone and only the token can
    // tell.
    const std::shared_ptr<Engine::LifeToken> life = Token();
    OnArchiveUnpackProgress(state.filePath, state.fileCurrent, state.filesTotal);
    // A progress handler may have cancelled the pump or destroyed it at once.
    if (!life->alive || !unpacking) return;
  }
  if (!state.hasError && !state.unpackingFinished) return;
  unpacking = false;
  // The worker ends right after publishing, so the wait is short. Once joined, HasWorker() is
  // false and a handler's Unpack() is not ignored.
  extraction.Join();
  if (state.hasError)
    OnArchiveUnpackFailed(state.errorType, state.errorMessage);
  else
    OnArchiveUnpacked();
}

// The pump is no ArchiveUnpacker, so it passes null; ZipUnpacker ignores the argument.
void ZipUnpackerBehaviour::OnArchiveUnpacked() { ArchiveUnpacked.Invoke(nullptr); }

void ZipUnpackerBehaviour::OnArchiveUnpackProgress(const std::string& filePath, std::int32_t fileCurrent,
                                                   std::int32_t filesTotal) {
  ArchiveUnpackProgress.Invoke(nullptr, filePath, fileCurrent, filesTotal);
}

void ZipUnpackerBehaviour::OnArchiveUnpackFailed(ArchiveUnpackError error, const std::string& message) {
  ArchiveUnpackFailed.Invoke(nullptr, error, message);
}

}  // namespace StageTools::IO
