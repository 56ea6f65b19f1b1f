/*
 * Downloads the expansion file while the screen is active and puts it where the installer looks
 * for it. Activate works out the paths and the address, removes old files and starts a
 * FileDownloader that writes under a temporary name. Success leads through a short delay to
 * MoveFinalFileAndFinish, which renames the file; failure deletes what was loaded and shows the
 * error. The final name thus appears only after a complete download.
 */
#include "app/screens/InstallScreen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/App.h"
#include "app/obb/AndroidObbUtils.h"
#include "app/obb/ObbInstaller.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/math/ColorUtils.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stagetools/core/Config.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::InstallScreen, "InstallScreen")

using StageTools::IO::FileDownloader;
using StageTools::IO::FileDownloadError;

void InstallScreen::DeclareFields(Engine::FieldList& f) {
  Screen::DeclareFields(f);
  f.Add("infoText", &InstallScreen::infoText);
}

namespace {
constexpr const char* DownloadingText = "Stahování dat ";
// Clears the version marker, so that ObbContentInstalled no longer accepts what an earlier package
// left behind. Does nothing while there is no app or installer.
void MarkAsNotInstalled() {
  if (App* app = App::Instance(); app && app->ObbInstaller()) app->ObbInstaller()->MarkAsNotInstalled();
}
}  // namespace

std::string InstallScreen::ObbServerPrefix() { return StageTools::Core::Config::GetString(ObbServerPrefixKey); }

InstallScreen::InstallScreen() = default;
// The listeners capture this screen, so they are removed before its members go.
InstallScreen::~InstallScreen() { ReleaseFileDownloader(); }

void InstallScreen::Init(StageTools::Screens::ScreenManager* manager, StageTools::Screens::OpenScreenParamsPtr params,
                         float width, float height) {
  Screen::Init(manager, std::move(params), width, height);
  SetInfoText("");
  OnInitialized();
}

void InstallScreen::Activate() {
  Screen::Activate();
  // Remembered for Deactivate, which puts it back. Each Activate needs its Deactivate: a second
  // one in a row would remember NeverSleep as the old value.
  sleepTimeout = Engine::Display::SleepTimeout();
  Engine::Display::SetSleepTimeout(Engine::Display::NeverSleep);
  DarkenBackground();
  const std::string packageName = App::PackageName();
  const std::string version = std::to_string(App::BundleVersionCode());
  obbFilepath = AndroidObbUtils::GetMainObbFilepath(packageName, version);
  obbFilename = AndroidObbUtils::GetMainObbFilename(packageName, version);
  // The suffix keeps a partial download apart from the finished package. Both names share one
  // directory, so the later step is a plain rename.
  obbDownloadFilepath = obbFilepath + "_download";
  // Joined without a separator, so the configured prefix has to end with "/".
  obbUrl = ObbServerPrefix() + obbFilename;
  Engine::Log::Info("obbFilepath: " + obbFilepath);
  Engine::Log::Info("obbDownloadFilepath: " + obbDownloadFilepath);
  Engine::Log::Info("obbFilename: " + obbFilename);
  Engine::Log::Info("obbUrl: " + obbUrl);
  SetInfoText(std::string(DownloadingText) + "0 %");
  // Removes an existing package under the final name too, not just a partial download. From here
  // until the move there is no expansion file in place.
  DeleteTempArchive();
  MarkAsNotInstalled();

  // A downloader from an earlier activation must not report into the text of the new one.
  ReleaseFileDownloader();
  fileDownloader = std::make_unique<FileDownloader>(obbUrl, obbDownloadFilepath);
  fileDownloader->FileDownloadProgress.Add(
      [this](FileDownloader*, std::int64_t done, std::int64_t total) { ProgressHandler(done, total); }, this);
  fileDownloader->FileDownloaded.Add([this](FileDownloader*) { FileDownloadedHander(); }, this);
  fileDownloader->FileDownloadFailed.Add(
      [this](FileDownloader*, FileDownloadError error, const std::string& message) { FailureHandler(error, message); },
      this);
  fileDownloader->Download();
}

void InstallScreen::Deactivate() {
  Screen::Deactivate();
  ReleaseFileDownloader();
  Engine::Display::SetSleepTimeout(sleepTimeout);
}

void InstallScreen::DarkenBackground() {
  Engine::GameObject* background = Engine::World::Current().Find("BackgroundCanvas");
  if (!background) return;
  if (auto* image = background->GetComponentInChildren<Engine::Image>())
    image->SetColor(Engine::ToColor(Engine::Color32{79, 79, 79, 255}));
}

void InstallScreen::DeleteTempArchive() {
  std::error_code ec;
  // A file that does not exist is no error for remove, so a missing package does not stop the
  // loop. A real failure does, and then the second path is left untouched.
  for (const std::string& path : {obbFilepath, obbDownloadFilepath}) {
    std::filesystem::remove(path, ec);
    if (ec) {
      Engine::Log::Warning("Nelze smazat soubor " + path + ": " + ec.message());
      return;
    }
  }
}

void InstallScreen::ProgressHandler(std::int64_t bytesDownloaded, std::int64_t bytesTotal) {
  double fraction = 0;
  // An unknown or zero total counts as 0 %, which also avoids a division by zero. More bytes than
  // announced stay at 100 %: 150 of 100 gives 1.0, while 1 of 3 is floored to 33.
  if (bytesTotal >= 1) fraction = std::min(1.0, static_cast<double>(bytesDownloaded) / static_cast<double>(bytesTotal));
  const int percent = static_cast<int>(std::floor(fraction * 100));
  SetInfoText(DownloadingText + std::to_string(percent) + " %");
}

void InstallScreen::FileDownloadedHander() {
  ReleaseFileDownloader();
  Engine::Log::Info("Obb balicek uspesne stazen");
  SetInfoText(std::string(DownloadingText) + "100 %");
  // The move waits half a second, during which the text shows 100 %.
  Invoke("MoveFinalFileAndFinish", 0.5f, [this] { MoveFinalFileAndFinish(); });
}

void InstallScreen::MoveFinalFileAndFinish() {
  std::error_code ec;
  // A missing final file leaves the error code clear and the rename goes ahead. If the check or
  // the removal fails, the rename is skipped, the download keeps its temporary name and the error
  // is shown.
  if (std::filesystem::exists(obbFilepath, ec)) std::filesystem::remove(obbFilepath, ec);
  if (!ec) std::filesystem::rename(obbDownloadFilepath, obbFilepath, ec);
  if (ec) {
    Engine::Log::Warning("Nelze presunout stazeny balicek: " + ec.message());
    SetInfoText(FailureText + ec.message());
    return;
  }
  MarkAsNotInstalled();
  SetInfoText("Hotovo\n\nProsím restartujte aplikaci");
}

void InstallScreen::FailureHandler(FileDownloadError error, const std::string& message) {
  // The listeners go first, so that no late progress event overwrites the error text set below.
  ReleaseFileDownloader();
  DeleteTempArchive();
  SetInfoText(FailureText + StageTools::IO::FileDownloadErrorName(error) + "; " + message);
}

void InstallScreen::ReleaseFileDownloader() {
  if (!fileDownloader) return;
  fileDownloader->FileDownloadProgress.RemoveOwner(this);
  fileDownloader->FileDownloaded.RemoveOwner(this);
  fileDownloader->FileDownloadFailed.RemoveOwner(this);
  // Kept instead of destroyed, because the download handlers call this from inside the
  // downloader's own events, and destroying it here would end the object in the middle of its
  // call.
  releasedDownloaders.push_back(std::move(fileDownloader));
}

void InstallScreen::SetInfoText(const std::string& text) {
  if (infoText) infoText->SetText(text);
}

}  // namespace Game
