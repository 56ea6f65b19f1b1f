#pragma once
// Voltage levels of lines and nodes, and the two transformer kinds.
#include <cstdint>
#include <string>

namespace Game::Zivur {

enum class Voltage : std::int32_t {
  kV04 = 0,       // low voltage
  kV22 = 1,       // medium voltage
  kV110 = 2,      // high voltage
  kV04to22 = 3,   // transformer between 22 kV and 0.4 kV
  kV22to110 = 4,  // transformer between 110 kV and 22 kV
};

// "0,4 kV", "22 kV", "110 kV", "0,4/22 kV", "22/110 kV"; any other value as its number.
std::string DisplayText(Voltage voltage);

}  // namespace Game::Zivur
