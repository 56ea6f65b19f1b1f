#pragma once
// The registry of known content packages with their downloaded and installed flags, kept in
// the stored settings under StoredSettingsKey(), and installs through one PackageInstaller
// per request, reported through a single progress callback. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stagetools/io/AssetPackage.h"
#include "stagetools/io/PackageInstaller.h"

namespace StageTools::IO {

// progress runs from 0 to 1 over the whole install: downloading 0..0.5, unpacking 0.5..1.
using InstallProgress = std::function<void(bool completed, bool success, float progress)>;

class PackageManager {
 public:
  // Normalises the paths as PackageInstaller::VerifyPaths does and loads the registry.
  PackageManager(std::string packageLocalRepository, std::string packageInstallRoot, std::string packageBaseUrl,
                 std::string packageSuffix);
  // Stops the installs still running, without any callback.
  ~PackageManager();
  PackageManager(const PackageManager&) = delete;
  PackageManager& operator=(const PackageManager&) = delete;

  const std::string& PackageLocalRepository() const { return packageLocalRepository; }
  const std::string& PackageInstallRoot() const { return packageInstallRoot; }
  const std::string& PackageBaseUrl() const { return packageBaseUrl; }
  const std::string& PackageSuffix() const { return packageSuffix; }
  // The records in registry order.
  const std::vector<std::shared_ptr<AssetPackage>>& Packages() const { return packages; }

  // The first record with exactly this name (case-sensitive).
  bool HasPackage(const std::string& packageName) const;
  std::shared_ptr<AssetPackage> GetPackage(const std::string& packageName) const;
  bool IsPackageInstalled(const std::string& packageName) const;
  std::string GetPackageUrl(const std::string& packageName) const;
  std::string GetLocalPackageUrl(const std::string& packageName) const;

  // Clears the record's flags (adding a record when there is none), saves the registry and
  // downloads and unpacks the package afresh. Several installs may run at once; the callback
  // may be empty.
  void InstallPackage(const std::string& packageName, InstallProgress progressCallback);

  // "packagemanager." and the signed decimal PathHash() of the local repository path.
  std::string StoredSettingsKey() const;
  // A 32-bit hash over the UTF-16 code units of the UTF-8 path: two accumulators from 5381,
  // units at even positions update the first and units at odd positions the second as
  // accumulator * 33 ^ unit, combined as first + second * 1566083941, all wrapping.
  static std::int32_t PathHash(const std::string& path);
  // Rebuilds the records from the stored value "name:True:False,..."; flags in any letter
  // case; a part without exactly three pieces, or with a flag that is neither true nor false,
  // is skipped.
  void LoadPackagesMetadata();
  // Writes the whole value again; the stored settings are not forced to disk.
  void SavePackagesMetadata();

 private:
  // Removes the installer from the running ones and hands it over.
  std::unique_ptr<PackageInstaller> Take(const PackageInstaller* installer);

  std::string packageLocalRepository;
  std::string packageInstallRoot;
  std::string packageBaseUrl;
  std::string packageSuffix;
  std::vector<std::shared_ptr<AssetPackage>> packages;
  std::vector<std::unique_ptr<PackageInstaller>> installers;  // running installs
};

}  // namespace StageTools::IO
