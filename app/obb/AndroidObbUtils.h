#pragma once
// Where Android's store puts the main expansion file of a package version in shared
// storage: <external storage>/Android/obb/<package>/main.<version>.<package>.obb.
#include <string>

namespace Game {

class AndroidObbUtils {
 public:
  static std::string GetMainObbFilepath(const std::string& packageName, const std::string& packageVersion);
  static std::string GetMainObbFilename(const std::string& packageName, const std::string& packageVersion);
  static std::string GetMainObbDirectory(const std::string& packageName, const std::string& packageVersion);
  static bool MainObbFileExists(const std::string& packageName, const std::string& packageVersion);
};

}  // namespace Game
