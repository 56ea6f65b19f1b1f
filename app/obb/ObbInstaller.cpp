/*
 * Runs one unpacking of the expansion file at a time and keeps its state for others to poll.
 * Install resets that state, empties the target folder and starts a ZipUnpacker, whose events end
 * in ProgressHandler, SuccessHandler or FailureHandler. The saved version setting is the marker of
 * complete content: it is -1 from the start of Install and gets the bundle version code only after
 * success, so an interrupted run never counts as installed. A held unpacker means that an
 * installation is running.
 */
#include "app/obb/ObbInstaller.h"

#include <cmath>
#include <filesystem>

#include "app/App.h"
#include "app/obb/AndroidObbUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "stagetools/core/Settings.h"
#include "stagetools/io/ZipUnpacker.h"

namespace Game {

using StageTools::Core::Settings;

namespace {
std::string VersionText() { return std::to_string(App::BundleVersionCode()); }
}  // namespace

// Defined here, like the destructor, because ZipUnpacker is only forward declared in the header
// and the unique_ptr needs the full type.
ObbInstaller::ObbInstaller() = default;

ObbInstaller::~ObbInstaller() { ReleaseUnpacker(); }

bool ObbInstaller::UsingObb() const {
  return Engine::Application::Platform() == Engine::RuntimePlatform::Android && App::UsingObb();
}

std::string ObbInstaller::ObbInstallPath() const {
  std::string path = Engine::Application::PersistentDataPath();
  if (path.empty() || path.back() != '/') path += '/';
  return path + "obb/";
}

bool ObbInstaller::ObbContentInstalled() const {
  // Only an exact match counts: content unpacked for version code 41 is not installed for an app
  // with code 42.
  return Settings::GetInt(InstalledVersionKey) == App::BundleVersionCode();
}

bool ObbInstaller::MainObbFileExists() const {
  return AndroidObbUtils::MainObbFileExists(App::PackageName(), VersionText());
}

void ObbInstaller::Install() {
  // An earlier run loses its listeners first, so its events cannot change the state reset below.
  ReleaseUnpacker();
  percentProgress = 0;
  hasError = false;
  errorMessage.clear();
  // Must come before the deletion: if the app ends in between, the marker does not vouch for a
  // half-deleted folder.
  MarkAsNotInstalled();
  const std::string archive = AndroidObbUtils::GetMainObbFilepath(App::PackageName(), VersionText());
  const std::string target = ObbInstallPath();
  Engine::Log::Info("obbFilepath: " + archive);
  Engine::Log::Info("obbInstallPath: " + target);
  DeleteDirectory(target);
  unpacker = std::make_unique<StageTools::IO::ZipUnpacker>(archive, target);
  // The last argument names the owner of the listener, by which ReleaseUnpacker removes it again.
  unpacker->ArchiveUnpackProgress.Add([this](StageTools::IO::ArchiveUnpacker*, const std::string&, std::int32_t current,
                                             std::int32_t total) { ProgressHandler(current, total); },
                                      this);
  unpacker->ArchiveUnpacked.Add([this](StageTools::IO::ArchiveUnpacker*) { SuccessHandler(); }, this);
  unpacker->ArchiveUnpackFailed.Add([this](StageTools::IO::ArchiveUnpacker*, StageTools::IO::ArchiveUnpackError error,
                                           const std::string& message) { FailureHandler(error, message); },
                                    this);
  unpacker->Unpack();
}

void ObbInstaller::ProgressHandler(std::int32_t fileCurrent, std::int32_t filesTotal) {
  Engine::Log::Info("OBB UNPACK PROGRESS: " + std::to_string(fileCurrent) + " / " + std::to_string(filesTotal));
  // Counts files, not bytes, and rounds down: 3 of 8 files give 37.5 and so 37. The cast keeps the
  // division from being done in integers.
  percentProgress = static_cast<int>(std::floor(static_cast<double>(fileCurrent) / filesTotal * 100));
  MarkAsNotInstalled();
}

void ObbInstaller::SuccessHandler() {
  Engine::Log::Info("OBB UNPACKED");
  hasError = false;
  percentProgress = 100;
  errorMessage.clear();
  // The archive holds the packaged assets; their binaries are no content. A missing folder
  // is fine.
  DeleteDirectory(ObbInstallPath() + "assets/bin");
  ReleaseUnpacker();
  MarkAsInstalled();
}

void ObbInstaller::FailureHandler(StageTools::IO::ArchiveUnpackError error, const std::string& message) {
  const std::string name = StageTools::IO::ArchiveUnpackErrorName(error);
  Engine::Log::Info("OBB UNPACK FAILED: " + name + "; " + message);
  hasError = true;
  errorMessage = name + "; " + message;
  ReleaseUnpacker();
  MarkAsNotInstalled();
}

void ObbInstaller::CancelInstallation() {
  // Without a running unpacker the error of the last failure stays readable. Cancelling a running
  // one leaves the marker at -1 and the partly filled folder in place, which the next Install
  // deletes.
  if (!unpacker) return;
  ReleaseUnpacker();
  hasError = false;
  errorMessage.clear();
}

void ObbInstaller::MarkAsInstalled() {
  Settings::SetInt(InstalledVersionKey, App::BundleVersionCode());
  Settings::ForceSave();
}

void ObbInstaller::MarkAsNotInstalled() {
  Settings::SetInt(InstalledVersionKey, -1);
  Settings::ForceSave();
}

void ObbInstaller::ReleaseUnpacker() {
  if (!unpacker) return;
  // Emptying the member first makes Installing() false during the rest. The listeners go before
  // Cancel, so nothing it raises reaches the handlers.
  auto released = std::move(unpacker);
  released->ArchiveUnpackProgress.RemoveOwner(this);
  released->ArchiveUnpacked.RemoveOwner(this);
  released->ArchiveUnpackFailed.RemoveOwner(this);
  released->Cancel();
}

void ObbInstaller::DeleteDirectory(const std::string& path) {
  std::error_code ec;
  // A path that does not exist is no error for remove_all, so it gives no warning.
  std::filesystem::remove_all(path, ec);
  if (ec) Engine::Log::Warning("Nelze smazat adresar " + path + ": " + ec.message());
}

}  // namespace Game
