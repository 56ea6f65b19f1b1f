/*
 * Builds a file's path in the persistent data folder, adding a separator only when a non-empty
 * folder lacks one at its end.
 */
#include "stagetools/utils/PathUtils.h"

#include <filesystem>

#include "platform/engine/Platform.h"

namespace StageTools::Utils {

std::string PathUtils::GetPersistentFilePath(const std::string& filename) {
  // The cast is needed where the platform's path character is wchar_t, as on Windows.
  constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  std::string path = Engine::Application::PersistentDataPath();
  if (!path.empty() && path.back() != separator) path += separator;
  return path + filename;
}

}  // namespace StageTools::Utils
