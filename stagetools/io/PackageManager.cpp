/*
 * Keeps the list of known packages with their flags, stores it in the settings, and runs one
 * PackageInstaller per install. The records are shared with the installers, which set the flags
 * that SavePackagesMetadata later writes. InstallPackage adds an installer to installers, and its
 * final event takes it out again through Take. The list is loaded in the constructor under a key
 * derived from the local repository path.
 */
#include "stagetools/io/PackageManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "stagetools/utils/NumberParse.h"
#include "stagetools/utils/StringUtils.h"
#include "stagetools/utils/Utf8.h"

namespace StageTools::IO {
namespace {

// These words go into the stored list and come back through ParseBool in LoadPackagesMetadata.
const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace

PackageManager::PackageManager(std::string packageLocalRepository, std::string packageInstallRoot,
                               std::string packageBaseUrl, std::string packageSuffix)
    : packageLocalRepository(std::move(packageLocalRepository)),
      packageInstallRoot(std::move(packageInstallRoot)),
      packageBaseUrl(std::move(packageBaseUrl)),
      packageSuffix(std::move(packageSuffix)) {
  // Has to come before loading: the settings key hashes packageLocalRepository, so "data" and
  // "data/" must have become the same text by then.
  PackageInstaller::VerifyPaths(this->packageLocalRepository, this->packageInstallRoot, this->packageBaseUrl);
  LoadPackagesMetadata();
}

PackageManager::~PackageManager() = default;

bool PackageManager::HasPackage(const std::string& packageName) const { return GetPackage(packageName) != nullptr; }

// Returns the shared record itself, so flags changed by an installer show up for every holder. The
// first match wins.
std::shared_ptr<AssetPackage> PackageManager::GetPackage(const std::string& packageName) const {
  for (const auto& package : packages)
    if (package->PackageName() == packageName) return package;
  return nullptr;
}

bool PackageManager::IsPackageInstalled(const std::string& packageName) const {
  const std::shared_ptr<AssetPackage> package = GetPackage(packageName);
  return package && package->Installed();
}

std::string PackageManager::GetPackageUrl(const std::string& packageName) const {
  return packageBaseUrl + packageName + packageSuffix;
}

std::string PackageManager::GetLocalPackageUrl(const std::string& packageName) const {
  return packageLocalRepository + packageName + packageSuffix;
}

void PackageManager::InstallPackage(const std::string& packageName, InstallProgress progressCallback) {
  // A second download into the same file would corrupt the first: the earlier install of
  // the package is cancelled (its callback reports the failure) before this one starts.
  const std::string localPackageUrl = GetLocalPackageUrl(packageName);
  const auto sameFile = [&localPackageUrl](const std::unique_ptr<PackageInstaller>& installer) {
    return installer->LocalPackageUrl() == localPackageUrl;
  };
  // Searches from the start after each cancel, because the cancelled install's callback may change
  // installers and invalidate the iterator.
  for (auto running = std::find_if(installers.begin(), installers.end(), sameFile); running != installers.end();
       running = std::find_if(installers.begin(), installers.end(), sameFile)) {
    // Taken out first, so the Take in the failure handler finds nothing and the installer lives
    // until Cancel has returned.
    Take(running->get())->Cancel();
  }

  std::shared_ptr<AssetPackage> package = GetPackage(packageName);
  // Clearing both flags makes the installer download again, even for a package that was already
  // installed.
  if (package) {
    package->SetDownloaded(false);
    package->SetInstalled(false);
  } else {
    package = std::make_shared<AssetPackage>(packageName);
    packages.push_back(package);
  }
  // Stored before the work starts, so if the program stops before the next save, the package is
  // loaded as neither downloaded nor installed.
  SavePackagesMetadata();

  installers.push_back(
      std::make_unique<PackageInstaller>(packageLocalRepository, packageInstallRoot, packageBaseUrl, packageSuffix));
  // Points at the installer, not at the vector element, so it stays valid when the vector grows.
  PackageInstaller* installer = installers.back().get();
  // The finished installer is taken out before the callback and dropped after it, so the
  // callback may drop this manager.
  installer->PackageInstalled.Add([this, progressCallback](PackageInstaller* sender) {
    // Saved before the callback runs, since the manager may no longer exist afterwards.
    SavePackagesMetadata();
    const std::unique_ptr<PackageInstaller> finished = Take(sender);
    if (progressCallback) progressCallback(true, true, 1);
  });
  installer->PackageInstallProgress.Add(
      [progressCallback](PackageInstaller*, PackageInstallPhase installPhase, float progress) {
        // Each phase covers half of the total: 0.5 of the download is reported as 0.25, 0.5 of the
        // unpacking as 0.75.
        const float base = installPhase == PackageInstallPhase::Unpacking ? 0.5f : 0.0f;
        if (progressCallback) progressCallback(false, false, base + progress * 0.5f);
      });
  installer->PackageInstallFailed.Add(
      [this, progressCallback](PackageInstaller* sender, PackageInstallError, const std::string&) {
        const std::unique_ptr<PackageInstaller> failed = Take(sender);
        // The arguments are finished, succeeded and progress, so an end without success is true,
        // false, 0.
        if (progressCallback) progressCallback(true, false, 0);
      });
  // Stays last: an invalid URL fails inside this call, and the failure handler then destroys the
  // installer.
  installer->InstallPackage(package);
}

// Moves the installer out of the list to the caller, who decides when it is destroyed. Null when
// it is not in the list, as after a cancel by InstallPackage.
std::unique_ptr<PackageInstaller> PackageManager::Take(const PackageInstaller* installer) {
  const auto found = std::find_if(installers.begin(), installers.end(),
                                  [installer](const auto& running) { return running.get() == installer; });
  if (found == installers.end()) return nullptr;
  std::unique_ptr<PackageInstaller> taken = std::move(*found);
  installers.erase(found);
  return taken;
}

// Hashes the UTF-16 units, those at even positions into first and those at odd positions into
// second. The result is part of the settings key, so a change here would leave lists stored
// earlier unfound.
std::int32_t PackageManager::PathHash(const std::string& path) {
  std::uint32_t first = 5381;
  std::uint32_t second = 5381;
  const std::u16string units = Utils::Utf8ToUtf16(path);
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t& accumulator = i % 2 == 0 ? first : second;
    // For "ab", first becomes 5381 * 33 ^ 97 = 177604 and second 5381 * 33 ^ 98 = 177607. The
    // arithmetic is unsigned so that overflow wraps.
    accumulator = (accumulator * 33u) ^ units[i];
  }
  return static_cast<std::int32_t>(first + second * 1566083941u);
}

std::string PackageManager::StoredSettingsKey() const {
  // The hash is signed, so the number in the key may carry a minus sign.
  return "packagemanager." + std::to_string(PathHash(packageLocalRepository));
}

void PackageManager::LoadPackagesMetadata() {
  packages.clear();
  const std::string value = Engine::StoredSettings::GetString(StoredSettingsKey());
  for (const std::string& part : Utils::Split(value, ',', Utils::SplitOptions::RemoveEmptyEntries)) {
    const std::vector<std::string> pieces = Utils::Split(part, ':', Utils::SplitOptions::RemoveEmptyEntries);
    // An entry reads name:downloaded:installed; "stage:True:False" is downloaded but not
    // installed. One with another number of pieces is skipped without a warning.
    if (pieces.size() != 3) continue;
    const std::optional<bool> downloaded = Utils::ParseBool(pieces[1]);
    const std::optional<bool> installed = Utils::ParseBool(pieces[2]);
    if (!downloaded || !installed) {
      Engine::Log::Warning("StageTools [PackageManager.LoadPackagesMetadata]: skipped \"" + part + "\"");
      continue;
    }
    auto package = std::make_shared<AssetPackage>(pieces[0]);
    package->SetDownloaded(*downloaded);
    package->SetInstalled(*installed);
    packages.push_back(std::move(package));
  }
}

// Rewrites the whole list, so flags of other packages that changed since the last save are stored
// too.
void PackageManager::SavePackagesMetadata() {
  std::string value;
  for (const auto& package : packages) {
    if (!value.empty()) value += ',';
    value += package->PackageName() + ':' + FlagText(package->Downloaded()) + ':' + FlagText(package->Installed());
  }
  Engine::StoredSettings::SetString(StoredSettingsKey(), value);
}

}  // namespace StageTools::IO
