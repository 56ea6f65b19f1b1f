/*
 * Gives the label of a voltage, with a decimal comma; a value outside the enumeration, such as 7,
 * reads "7".
 */
#include "games/grid/Voltage.h"

namespace Game::Zivur {

std::string DisplayText(Voltage voltage) {
  switch (voltage) {
    case Voltage::kV04: return "0,4 kV";
    case Voltage::kV22: return "22 kV";
    case Voltage::kV110: return "110 kV";
    case Voltage::kV04to22: return "0,4/22 kV";
    case Voltage::kV22to110: return "22/110 kV";
  }
  return std::to_string(static_cast<std::int32_t>(voltage));
}

}  // namespace Game::Zivur
