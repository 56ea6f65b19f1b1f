/*
 * Takes one package record through download and unpacking and reports the outcome once. A non-null
 * package marks the installer as busy, and the record's flags choose the entry point: finished,
 * unpack or download. Each phase has its own worker object, whose events lead to the handlers
 * here; a finished download starts the unpacking. Workers are detached with the Release methods
 * before a result is passed on, and package is cleared before the final event.
 */
#include "stagetools/io/PackageInstaller.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "stagetools/io/ZipUnpacker.h"

namespace StageTools::IO {
namespace {

// "data" becomes "data/" for the separator '/', while "data/" and an empty text stay as they are.
void EndWith(std::string& text, char last) {
  if (!text.empty() && text.back() != last) text += last;
}

// 3 of 4 gives 0.75. A total below 1, such as the -1 of a download without an announced length,
// gives 0, and a count beyond the total is capped at 1.
float Fraction(double done, double total) {
  if (total < 1) return 0;
  return std::min(1.0f, static_cast<float>(done) / static_cast<float>(total));
}

}  // namespace

PackageInstaller::PackageInstaller(std::string packageLocalRepository, std::string packageInstallRoot,
                                   std::string packageBaseUrl, std::string packageSuffix)
    : packageLocalRepository(std::move(packageLocalRepository)),
      packageInstallRoot(std::move(packageInstallRoot)),
      packageBaseUrl(std::move(packageBaseUrl)),
      packageSuffix(std::move(packageSuffix)) {
  // The this-> is needed: the parameters have the same names as the members and have already been
  // moved from.
  VerifyPaths(this->packageLocalRepository, this->packageInstallRoot, this->packageBaseUrl);
}

PackageInstaller::~PackageInstaller() {
  *alive = false;
  // The returned worker is destroyed at once. Its handlers are already detached, so nothing calls
  // back into the half-destroyed installer.
  ReleaseDownloader();
  ReleaseUnpacker();
}

void PackageInstaller::VerifyPaths(std::string& localRepository, std::string& installRoot, std::string& baseUrl) {
  constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  EndWith(localRepository, separator);
  EndWith(installRoot, separator);
  EndWith(baseUrl, '/');
}

std::string PackageInstaller::PackageUrl() const {
  return package ? packageBaseUrl + package->PackageName() + packageSuffix : std::string();
}

std::string PackageInstaller::LocalPackageUrl() const {
  return package ? packageLocalRepository + package->PackageName() + packageSuffix : std::string();
}

void PackageInstaller::InstallPackage(std::shared_ptr<AssetPackage> value) {
  // Also keeps the running install's record from being replaced under its handlers, which use
  // package without a null check.
  if (package || !value) return;
  package = std::move(value);
  // Installed is tested first, so a record with both flags set is not unpacked again.
  if (package->Installed()) return OnPackageInstalled();
  if (package->Downloaded()) return StartUnpack();
  StartDownload();
}

void PackageInstaller::Cancel() {
  if (!package) return;
  // ReleaseDownloader detaches the handlers first, so the downloader's own Canceled event does not
  // reach FileDownloadFailedHandler. That handler would clear the downloaded flag and raise a
  // second failure.
  if (std::unique_ptr<FileDownloader> downloader = ReleaseDownloader()) downloader->Cancel();
  if (std::unique_ptr<ArchiveUnpacker> unpacker = ReleaseUnpacker()) unpacker->Cancel();
  OnPackageInstallFailed(PackageInstallError::Canceled, "Canceled by User");
}

void PackageInstaller::OnPackageInstalled() {
  package.reset();
  // Must stay the last statement: a handler may destroy this installer, as PackageManager's does.
  PackageInstalled.Invoke(this);
}

void PackageInstaller::OnPackageInstallProgress(PackageInstallPhase installPhase, float progress) {
  PackageInstallProgress.Invoke(this, installPhase, progress);
}

void PackageInstaller::OnPackageInstallFailed(PackageInstallError error, const std::string& message) {
  package.reset();
  PackageInstallFailed.Invoke(this, error, message);
}

// The first progress is raised before the worker starts; a handler that cancels (and maybe
// starts over) or drops this installer leaves nothing for this call to start.
void PackageInstaller::StartDownload() {
  fileDownloader = std::make_unique<FileDownloader>(PackageUrl(), LocalPackageUrl());
  // Kept to recognise this worker after the progress event, when fileDownloader may be empty or
  // hold another one.
  FileDownloader* downloader = fileDownloader.get();
  // The trailing this is the owner tag by which ReleaseDownloader removes these handlers.
  downloader->FileDownloaded.Add([this](FileDownloader*) { FileDownloadedHandler(); }, this);
  downloader->FileDownloadProgress.Add(
      [this](FileDownloader*, std::int64_t done, std::int64_t total) { FileDownloadProgressHandler(done, total); },
      this);
  downloader->FileDownloadFailed.Add([this](FileDownloader*, FileDownloadError error,
                                            const std::string& message) { FileDownloadFailedHandler(error, message); },
                                     this);
  // A copy of the pointer, so the flag can still be read after this installer is gone.
  const std::shared_ptr<bool> stillAlive = alive;
  OnPackageInstallProgress(PackageInstallPhase::Downloading, 0);
  // The flag has to be tested first, because fileDownloader is a member and may not be read once
  // the installer is destroyed.
  if (*stillAlive && fileDownloader.get() == downloader) downloader->Download();
}

void PackageInstaller::StartUnpack() {
  archiveUnpacker = std::make_unique<ZipUnpacker>(LocalPackageUrl(), packageInstallRoot);
  ArchiveUnpacker* unpacker = archiveUnpacker.get();
  unpacker->ArchiveUnpacked.Add([this](ArchiveUnpacker*) { ArchiveUnpackedHandler(); }, this);
  unpacker->ArchiveUnpackProgress.Add(
      [this](ArchiveUnpacker*, const std::string&, std::int32_t fileCurrent, std::int32_t filesTotal) {
        ArchiveUnpackProgressHandler(fileCurrent, filesTotal);
      },
      this);
  unpacker->ArchiveUnpackFailed.Add([this](ArchiveUnpacker*, ArchiveUnpackError error,
                                           const std::string& message) { ArchiveUnpackFailedHandler(error, message); },
                                    this);
  const std::shared_ptr<bool> stillAlive = alive;
  OnPackageInstallProgress(PackageInstallPhase::Unpacking, 0);
  // The same test as in StartDownload: the worker starts if the installer still exists and still
  // holds it.
  if (*stillAlive && archiveUnpacker.get() == unpacker) unpacker->Unpack();
}

void PackageInstaller::FileDownloadedHandler() {
  // The local keeps the downloader, which is raising this event, alive until the handler returns,
  // while the member is already empty for whatever StartUnpack triggers.
  const std::unique_ptr<FileDownloader> finished = ReleaseDownloader();
  package->SetDownloaded(true);
  StartUnpack();
}

void PackageInstaller::FileDownloadProgressHandler(std::int64_t bytesDownloaded, std::int64_t bytesTotal) {
  OnPackageInstallProgress(PackageInstallPhase::Downloading,
                           Fraction(static_cast<double>(bytesDownloaded), static_cast<double>(bytesTotal)));
}

// The message joins both levels, for example "FileDownloadError.HttpStatus HTTP status code: 404".
void PackageInstaller::FileDownloadFailedHandler(FileDownloadError error, const std::string& message) {
  const std::unique_ptr<FileDownloader> failed = ReleaseDownloader();
  package->SetDownloaded(false);
  OnPackageInstallFailed(PackageInstallError::DownloadError,
                         std::string("FileDownloadError.") + FileDownloadErrorName(error) + " " + message);
}

void PackageInstaller::ArchiveUnpackedHandler() {
  const std::unique_ptr<ArchiveUnpacker> finished = ReleaseUnpacker();
  package->SetInstalled(true);
  OnPackageInstalled();
}

void PackageInstaller::ArchiveUnpackProgressHandler(std::int32_t fileCurrent, std::int32_t filesTotal) {
  // File 3 of 12 is reported as 0.25.
  OnPackageInstallProgress(PackageInstallPhase::Unpacking, Fraction(fileCurrent, filesTotal));
}

// The downloaded flag stays set, so installing the same record again goes straight to unpacking.
void PackageInstaller::ArchiveUnpackFailedHandler(ArchiveUnpackError error, const std::string& message) {
  const std::unique_ptr<ArchiveUnpacker> failed = ReleaseUnpacker();
  package->SetInstalled(false);
  OnPackageInstallFailed(PackageInstallError::UnpackError,
                         std::string("ArchiveUnpackError.") + ArchiveUnpackErrorName(error) + " " + message);
}

std::unique_ptr<FileDownloader> PackageInstaller::ReleaseDownloader() {
  if (fileDownloader) {
    fileDownloader->FileDownloaded.RemoveOwner(this);
    fileDownloader->FileDownloadProgress.RemoveOwner(this);
    fileDownloader->FileDownloadFailed.RemoveOwner(this);
  }
  // The explicit move is required, as a member is not moved implicitly on return. It leaves the
  // member null, so a second call returns null.
  return std::move(fileDownloader);
}

std::unique_ptr<ArchiveUnpacker> PackageInstaller::ReleaseUnpacker() {
  if (archiveUnpacker) {
    archiveUnpacker->ArchiveUnpacked.RemoveOwner(this);
    archiveUnpacker->ArchiveUnpackProgress.RemoveOwner(this);
    archiveUnpacker->ArchiveUnpackFailed.RemoveOwner(this);
  }
  return std::move(archiveUnpacker);
}

}  // namespace StageTools::IO
