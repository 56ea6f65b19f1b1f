#pragma once
// The kind of build the application runs as, for the behaviour that follows the build rather
// than the device: mobile builds (Android, iOS, Windows Phone), the browser build, and
// desktop builds (the Windows and macOS players and the development hosts).
namespace StageTools::Utils {

enum class BuildClass { Desktop, Mobile, Browser };

BuildClass CurrentBuildClass();
inline bool IsDesktopBuild() { return CurrentBuildClass() == BuildClass::Desktop; }
inline bool IsMobileBuild() { return CurrentBuildClass() == BuildClass::Mobile; }
inline bool IsBrowserBuild() { return CurrentBuildClass() == BuildClass::Browser; }

}  // namespace StageTools::Utils
