#pragma once
// The pylon wiring's diagnostic switch: its log lines are written only while DEBUG is on.
#include <string_view>

namespace Game::Pylons {

class Log {
 public:
  // Off in every new engine world.
  static bool& DEBUG();
  // Information and warning lines, written only while DEBUG is on.
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
};

}  // namespace Game::Pylons
