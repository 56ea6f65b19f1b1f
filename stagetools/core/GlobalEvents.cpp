/*
 * Holds two process-wide events as function-local statics, created on first access and so usable
 * during static initialisation; the On functions raise them for all subscribers.
 */
#include "stagetools/core/GlobalEvents.h"

namespace StageTools::Core {

Engine::Event<const std::string&, const std::any&>& GlobalEvents::Custom() {
  static Engine::Event<const std::string&, const std::any&> event;
  return event;
}

Engine::Event<>& GlobalEvents::LocaleChanged() {
  static Engine::Event<> event;
  return event;
}

void GlobalEvents::OnCustom(const std::string& id, const std::any& data) { Custom().Invoke(id, data); }
void GlobalEvents::OnLocaleChanged() { LocaleChanged().Invoke(); }

}  // namespace StageTools::Core
