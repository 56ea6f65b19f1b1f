// libFuzzer target for the input script parser: the input is a script; one that parses is
// fed to a world's input device to its end.
// Built and run by scripts/fuzz.sh; not part of the normal build.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "platform/engine/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fuzz::FuzzWorld world(false);
  Engine::InputScript script;
  std::string error;
  if (!script.Parse(std::string(reinterpret_cast<const char*>(data), size), error)) return 0;
  for (double time = 0; !script.Finished() && time < 1e6; time = time * 2 + 1)
    if (script.FeedUntil(time, world.World().input())) break;
  world.World().Step(1.0f / 60.0f);
  return 0;
}
