#pragma once
// Shows the engine's mouse cursor (Cursor.h) in the window: the system's arrow without a
// picture, the picture as a system cursor in Auto mode (the arrow where the system has no
// colour cursors), and no system cursor in ForceSoftware mode, where the renderer draws it.
#include <SDL.h>

#include <memory>

#include "platform/math/Types.h"

namespace Engine {

class Texture2D;

class SdlCursor {
 public:
  SdlCursor() = default;
  ~SdlCursor();
  SdlCursor(const SdlCursor&) = delete;
  SdlCursor& operator=(const SdlCursor&) = delete;

  // Applies the current world's cursor when it changed since the last call.
  void Update();

 private:
  std::weak_ptr<Texture2D> texture;
  int version = -1;
  Vector2 hotspot{-1, -1};
  int mode = -1;
  bool link = false;
  bool visible = true;
  SDL_Cursor* cursor = nullptr;
};

}  // namespace Engine
