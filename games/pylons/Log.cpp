/*
 * Passes text on to the engine's log while a switch is on; callers flip it by assigning through
 * DEBUG's reference.
 */
#include "games/pylons/Log.h"

#include "platform/engine/Log.h"
#include "stagetools/core/PerWorld.h"

namespace Game::Pylons {

bool& Log::DEBUG() {
  static StageTools::Core::PerWorldValue<bool> debug(false);
  return debug.Get();
}

void Log::Info(std::string_view text) {
  if (DEBUG()) Engine::Log::Info(text);
}

void Log::Warning(std::string_view text) {
  if (DEBUG()) Engine::Log::Warning(text);
}

}  // namespace Game::Pylons
