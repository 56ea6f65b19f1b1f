#pragma once
// Drives the frames of a desktop window: before each frame it feeds the window's events to
// the world (input, focus changes; a closed window ends the run), applies full-screen
// requests and reports the window's size as the screen size; after each frame it shows the
// world's cursor, renders and presents. Frame times are real, capped at the target frame rate (60 when none is set);
// with a screenshot to write they are a fixed 1/60 s, the last frame is kept, not presented,
// and written as PNG at the end.
#include <SDL.h>

#include "platform/backends/sdl/SdlCursor.h"
#include "platform/engine/Runner.h"

namespace Engine {

class SdlWindow;
class GlRenderer;

class DesktopFrameHost : public FrameHost {
 public:
  DesktopFrameHost(SdlWindow& window, GlRenderer& renderer, const RunnerOptions& options);
  bool BeginFrame(World& world) override;
  float FrameTime() override;
  void EndFrame(World& world) override;
  bool Finish(World& world) override;

 private:
  SdlWindow& window;
  GlRenderer& renderer;
  const RunnerOptions& options;
  SdlCursor cursor;
  Uint64 last = 0;
};

}  // namespace Engine
