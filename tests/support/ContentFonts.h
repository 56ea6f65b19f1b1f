#pragma once
// Puts the fonts the content ships into a test's own content folder, so that text is measured
// and drawn with them and not with whatever fonts the machine has.
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace TestSupport {

inline constexpr const char* kContentFontFolder = PROUD_SOURCE_DIR "/content/resources/Fonts/";

inline void CopyContentFonts(const TempFolder& dir) {
  const std::filesystem::path target = dir.Path() / "content" / "resources" / "Fonts";
  std::filesystem::create_directories(target);
  for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
    std::filesystem::copy_file(std::string(kContentFontFolder) + name, target / name,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace TestSupport
