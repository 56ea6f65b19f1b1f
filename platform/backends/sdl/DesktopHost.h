#pragma once
// Runs the application in a desktop window: real frame times capped at the target frame
// rate (60), the window's input and size, the OpenGL renderer, and an optional screenshot of
// the last frame. With a frame budget and a screenshot the frames step a fixed 1/60 s, so the
// picture is reproducible.
#include "platform/engine/Runner.h"

namespace Engine {

int RunDesktop(const RunnerOptions& options);

}  // namespace Engine
