#pragma once
// Drives the frames of the browser build, one per animation frame: before each frame it feeds
// the canvas's events to the world (input, focus and visibility changes), applies full-screen
// requests and reports the canvas's size as the screen size; after each frame it shows or hides
// the page's cursor, renders with WebGL2 (nothing while the context is lost; a new renderer
// once it is back) and saves the stored settings when they changed. Every file saved
// atomically (settings, best results) has the page store the data folder at once; besides,
// it is stored once a second, for the files written otherwise (downloads, unpacked packages).
// Frame times are real, at most 0.1 s; with a screenshot to write they are a fixed 1/60 s.
#include <memory>
#include <string>

#include "platform/engine/Runner.h"

namespace Engine {

class WebCanvas;
class GlRenderer;

class WebFrameHost : public FrameHost {
 public:
  WebFrameHost(WebCanvas& canvas, const RunnerOptions& options);
  ~WebFrameHost() override;
  // Builds the renderer; false with the reason.
  bool Initialise(std::string& error);
  bool BeginFrame(World& world) override;
  float FrameTime() override;
  void EndFrame(World& world) override;
  bool Finish(World& world) override;

 private:
  WebCanvas& canvas;
  const RunnerOptions& options;
  std::unique_ptr<GlRenderer> renderer;
  double last = 0;       // milliseconds
  double lastStored = 0; // milliseconds
};

}  // namespace Engine
