#pragma once
// Installs one content package at a time: downloads its zip archive from packageBaseUrl into
// packageLocalRepository, then unpacks it into packageInstallRoot, with progress per phase.
// A package already installed is reported at once; one already downloaded is only unpacked.
// Every end (installed, failed, cancelled) forgets the package before its event, so a
// handler may start the next install. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "stagetools/io/ArchiveUnpacker.h"
#include "stagetools/io/AssetPackage.h"
#include "stagetools/io/FileDownloader.h"

namespace StageTools::IO {

enum class PackageInstallPhase : std::int32_t { Downloading = 0, Unpacking = 1 };
enum class PackageInstallError : std::int32_t { Canceled = 0, DownloadError = 1, UnpackError = 2 };

class PackageInstaller;

using PackageInstalledDelegate = std::function<void(PackageInstaller* sender)>;
// progress runs from 0 to 1 within the phase.
using PackageInstallProgressDelegate =
    std::function<void(PackageInstaller* sender, PackageInstallPhase installPhase, float progress)>;
using PackageInstallFailedDelegate =
    std::function<void(PackageInstaller* sender, PackageInstallError error, const std::string& message)>;

class PackageInstaller {
 public:
  PackageInstaller(std::string packageLocalRepository, std::string packageInstallRoot, std::string packageBaseUrl,
                   std::string packageSuffix);
  // Stops a running download or unpacking without any event.
  ~PackageInstaller();
  PackageInstaller(const PackageInstaller&) = delete;
  PackageInstaller& operator=(const PackageInstaller&) = delete;

  // Ends both directories with the platform's directory separator and the URL with '/'.
  // An empty text stays empty.
  static void VerifyPaths(std::string& packageLocalRepository, std::string& packageInstallRoot,
                          std::string& packageBaseUrl);

  Engine::Event<PackageInstaller*> PackageInstalled;
  Engine::Event<PackageInstaller*, PackageInstallPhase, float> PackageInstallProgress;
  Engine::Event<PackageInstaller*, PackageInstallError, const std::string&> PackageInstallFailed;

  // Base URL + name + suffix, and local repository + name + suffix, of the package being
  // installed; empty while idle.
  std::string PackageUrl() const;
  std::string LocalPackageUrl() const;

  // Starts installing the record, whose flags the installer sets; ignored while a package is
  // being installed.
  void InstallPackage(std::shared_ptr<AssetPackage> package);
  // Stops the download (deleting the partial archive) or the unpacking and raises
  // PackageInstallFailed(Canceled, "Canceled by User"); the record's flags stay as they are.
  // Does nothing while idle.
  void Cancel();

  void OnPackageInstalled();
  void OnPackageInstallProgress(PackageInstallPhase installPhase, float progress);
  void OnPackageInstallFailed(PackageInstallError error, const std::string& message);

 private:
  void StartDownload();
  void StartUnpack();
  void FileDownloadedHandler();
  void FileDownloadProgressHandler(std::int64_t bytesDownloaded, std::int64_t bytesTotal);
  void FileDownloadFailedHandler(FileDownloadError error, const std::string& message);
  void ArchiveUnpackedHandler();
  void ArchiveUnpackProgressHandler(std::int32_t fileCurrent, std::int32_t filesTotal);
  void ArchiveUnpackFailedHandler(ArchiveUnpackError error, const std::string& message);
  // Detach the handlers and drop the worker.
  std::unique_ptr<FileDownloader> ReleaseDownloader();
  std::unique_ptr<ArchiveUnpacker> ReleaseUnpacker();

  std::string packageLocalRepository;
  std::string packageInstallRoot;
  std::string packageBaseUrl;
  std::string packageSuffix;
  std::shared_ptr<AssetPackage> package;
  std::unique_ptr<FileDownloader> fileDownloader;
  std::unique_ptr<ArchiveUnpacker> archiveUnpacker;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // false once destroyed
};

}  // namespace StageTools::IO
