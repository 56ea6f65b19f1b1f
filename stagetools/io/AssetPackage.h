#pragma once
// A named content package with its downloaded and installed flags.
#include <string>
#include <utility>

namespace StageTools::IO {

class AssetPackage {
 public:
  explicit AssetPackage(std::string packageName) : packageName(std::move(packageName)) {}

  const std::string& PackageName() const { return packageName; }
  bool Downloaded() const { return downloaded; }
  void SetDownloaded(bool value) { downloaded = value; }
  bool Installed() const { return installed; }
  void SetInstalled(bool value) { installed = value; }

 private:
  std::string packageName;
  bool downloaded = false;
  bool installed = false;
};

}  // namespace StageTools::IO
