/*
 * Puts together the location of the expansion file from the package name and version, and checks
 * whether a file is there.
 */
#include "app/obb/AndroidObbUtils.h"

#include <filesystem>

#include "platform/engine/World.h"

namespace Game {

std::string AndroidObbUtils::GetMainObbFilename(const std::string& packageName, const std::string& packageVersion) {
  // Package "a.b" with version "7" gives "main.7.a.b.obb".
  return "main." + packageVersion + "." + packageName + ".obb";
}

std::string AndroidObbUtils::GetMainObbDirectory(const std::string& packageName, const std::string&) {
  return Engine::World::Current().platform().externalStorage + "/Android/obb/" + packageName + "/";
}

std::string AndroidObbUtils::GetMainObbFilepath(const std::string& packageName, const std::string& packageVersion) {
  return GetMainObbDirectory(packageName, packageVersion) + GetMainObbFilename(packageName, packageVersion);
}

bool AndroidObbUtils::MainObbFileExists(const std::string& packageName, const std::string& packageVersion) {
  std::error_code ec;
  // With the error code a missing or unreadable path gives false instead of an exception, and a
  // directory of that name does not count.
  return std::filesystem::is_regular_file(GetMainObbFilepath(packageName, packageVersion), ec);
}

}  // namespace Game
