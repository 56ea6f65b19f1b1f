#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context (or OpenGL ES 3.0, the
// API the web build has). It turns SDL's events into the engine's input (pointer y counted
// from the bottom, touches with small finger ids, typed text while a text field has the focus),
// follows resizes, focus changes and reports the window's close. SDL's multi-gesture events are made from the same fingers: the engine
// reads pinches and twists from the touches themselves, so they add nothing.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace Engine {

class InputDevice;
enum class KeyCode;

struct WindowOptions {
  std::string title = "Proud";
  int width = 1280;
  int height = 800;
  bool fullScreen = false;
  bool openGlEs = false;  // an OpenGL ES 3.0 context in place of OpenGL 3.3 core
};

class SdlWindow {
 public:
  ~SdlWindow();
  // False with the reason in `error`.
  bool Open(const WindowOptions& options, std::string& error);
  // Feeds the pending events; returns false once the window was closed.
  bool PumpEvents(InputDevice& input);
  // The focus changes (true: gained) since the last call, oldest first.
  std::vector<bool> TakeFocusChanges();
  void SetFullScreen(bool value);
  void Swap();
  SDL_Window* Handle() const { return window; }
  int Width() const { return width; }
  int Height() const { return height; }
  // Density of the window's display; 96 when the system does not know it.
  float Dpi() const;

 private:
  int FingerId(SDL_FingerID finger, bool create);
  // Starts or stops SDL's text input (and the input method) as the engine's fields want it.
  static void FollowTextInput(const InputDevice& input);
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  int width = 0;
  int height = 0;
  bool fullScreen = false;
  std::map<SDL_FingerID, int> fingers;
  std::vector<bool> focusChanges;
};

KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace Engine
