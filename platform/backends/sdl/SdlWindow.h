#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context. It turns SDL's events
// into the engine's input (pointer y counted from the bottom, touches with small finger ids),
// follows resizes and reports the window's close.
#include <SDL.h>

#include <map>
#include <string>

namespace Engine {

class InputDevice;
enum class KeyCode;

class SdlWindow {
 public:
  ~SdlWindow();
  // False with the reason in `error`.
  bool Open(const std::string& title, int width, int height, bool fullScreen, std::string& error);
  // Feeds the pending events; returns false once the window was closed.
  bool PumpEvents(InputDevice& input);
  void SetFullScreen(bool value);
  void Swap();
  int Width() const { return width; }
  int Height() const { return height; }
  // Density of the window's display; 96 when the system does not know it.
  float Dpi() const;

 private:
  int FingerId(SDL_FingerID finger, bool create);
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  int width = 0;
  int height = 0;
  bool fullScreen = false;
  std::map<SDL_FingerID, int> fingers;
};

KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace Engine
