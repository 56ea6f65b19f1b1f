#pragma once
// Application-wide events: a language change and a free-form custom event.
#include <any>
#include <string>

#include "platform/engine/Event.h"

namespace StageTools::Core {

class GlobalEvents {
 public:
  static Engine::Event<const std::string&, const std::any&>& Custom();
  static Engine::Event<>& LocaleChanged();
  static void OnCustom(const std::string& id, const std::any& data);
  static void OnLocaleChanged();
};

}  // namespace StageTools::Core
