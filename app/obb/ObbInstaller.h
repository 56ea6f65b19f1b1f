#pragma once
// Unpacks the Android main expansion file into the persistent data folder ("obb/") with the
// zip unpacker, records the unpacked version code in the setting InstalledObbVersion and
// tells its progress and errors.
#include <memory>
#include <string>

#include "stagetools/io/ArchiveUnpacker.h"

namespace StageTools::IO {
class ZipUnpacker;
}

namespace Game {

class ObbInstaller {
 public:
  static inline const std::string InstalledVersionKey = "InstalledObbVersion";

  ObbInstaller();
  ~ObbInstaller();
  ObbInstaller(const ObbInstaller&) = delete;
  ObbInstaller& operator=(const ObbInstaller&) = delete;

  // On Android with the shell's expansion switch on.
  bool UsingObb() const;
  // The persistent data folder with a trailing "/", then "obb/".
  std::string ObbInstallPath() const;
  bool ObbContentInstalled() const;
  bool MainObbFileExists() const;
  bool Installing() const { return unpacker != nullptr; }
  bool HasError() const { return hasError; }
  const std::string& ErrorMessage() const { return errorMessage; }
  int PercentProgress() const { return percentProgress; }

  // Replaces the unpacked content by that of the expansion file, in the background.
  void Install();
  void CancelInstallation();
  void MarkAsInstalled();
  void MarkAsNotInstalled();
  void ReleaseUnpacker();
  // Removes the directory with everything in it; a failure is a warning.
  static void DeleteDirectory(const std::string& path);

 private:
  void ProgressHandler(std::int32_t fileCurrent, std::int32_t filesTotal);
  void SuccessHandler();
  void FailureHandler(StageTools::IO::ArchiveUnpackError error, const std::string& message);

  std::unique_ptr<StageTools::IO::ZipUnpacker> unpacker;
  int percentProgress = 0;
  bool hasError = false;
  std::string errorMessage;
};

}  // namespace Game
