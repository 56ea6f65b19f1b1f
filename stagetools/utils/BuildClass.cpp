/*
 * Sorts the engine's runtime platforms into three build classes; a platform without its own case
 * counts as Desktop, so a new mobile or browser platform needs one here.
 */
#include "stagetools/utils/BuildClass.h"

#include "platform/engine/Platform.h"

namespace StageTools::Utils {

BuildClass CurrentBuildClass() {
  switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::Android:
    case Engine::RuntimePlatform::IPhonePlayer:
    case Engine::RuntimePlatform::WP8Player: return BuildClass::Mobile;
    case Engine::RuntimePlatform::WebGLPlayer: return BuildClass::Browser;
    default: return BuildClass::Desktop;
  }
}

}  // namespace StageTools::Utils
