#pragma once
// Paths of files in the application's persistent data folder.
#include <string>

namespace StageTools::Utils {

class PathUtils {
 public:
  // The persistent data folder, ending with the platform's directory separator, followed by
  // filename; filename alone when the platform gives no folder.
  static std::string GetPersistentFilePath(const std::string& filename);
};

}  // namespace StageTools::Utils
