/*
 * Owns the SDL window and its GL context and translates SDL's event queue into calls on the
 * engine's input. Open comes first; after that PumpEvents is meant to run once per frame, followed
 * by drawing and Swap. Events that resize the window update the stored drawable size, which the
 * pointer and touch conversions then use. Focus changes are collected aside until TakeFocusChanges
 * fetches them.
 */
#include "platform/backends/sdl/SdlWindow.h"

#include <utility>

#include "platform/backends/gl/GlFunctions.h"
#include "platform/engine/Input.h"

namespace Engine {

SdlWindow::~SdlWindow() {
  // The context goes before the window it was made for. The null checks cover an Open that stopped
  // half way.
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  if (window || context) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
  // The system's own window shows an input method's composition; only the result is typed.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL reads these attributes when the window and context are created, so setting them later
  // would have no effect on either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      options.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.openGlEs ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags);
  if (!window) {
    error = SDL_GetError();
    return false;
  }
  context = SDL_GL_CreateContext(window);
  if (!context) {
    error = SDL_GetError();
    return false;
  }
  // Looking up entry points needs a current context, and SDL_GL_CreateContext has just made this
  // one current.
  if (!Gl::Load([](const char* name) { return SDL_GL_GetProcAddress(name); })) {
    error = options.openGlEs ? "OpenGL ES 3.0 entry points are missing" : "OpenGL 3.3 entry points are missing";
    return false;
  }
  // Waits for the display's refresh; a driver that refuses this gets an explicit interval of 0.
  if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
  // The drawable can have more pixels than the window has units on a high-density display, so the
  // size is asked for and not taken from the options.
  SDL_GL_GetDrawableSize(window, &width, &height);
  fullScreen = options.fullScreen;
  // SDL starts with text input on; it follows the engine's text fields (FollowTextInput).
  SDL_StopTextInput();
  return true;
}

float SdlWindow::Dpi() const {
  float ddpi = 0;
  // A failed lookup gives a negative index, which falls back to display 0 below.
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) return 96.0f;
  return ddpi;
}

void SdlWindow::SetFullScreen(bool value) {
  if (!window || value == fullScreen) return;
  SDL_SetWindowFullscreen(window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  fullScreen = value;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window); }

// Gives a finger the lowest number no other finger holds. With 0 and 2 in use, the loop finds 0
// taken, moves on and breaks at 1. Without create an unknown finger yields -1 and is not recorded.
int SdlWindow::FingerId(SDL_FingerID finger, bool create) {
  auto it = fingers.find(finger);
  if (it != fingers.end()) return it->second;
  if (!create) return -1;
  int id = 0;
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (const auto& [key, value] : fingers) taken = taken || value == id;
    if (!taken) break;
  }
  fingers[finger] = id;
  return id;
}

void SdlWindow::FollowTextInput(const InputDevice& input) {
  const bool wanted = input.TextInputActive();
  // Asks SDL for its present state, so starting and stopping happen on a change and not in every
  // frame.
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (wanted) SDL_StartTextInput();
  else SDL_StopTextInput();
}

bool SdlWindow::PumpEvents(InputDevice& input) {
  // Runs before polling, so the setting matches the fields as the last frame left them.
  FollowTextInput(input);
  bool open = true;
  SDL_Event e;
  // For an 800x600 window with a 1600x1200 drawable, the point (100, 50) becomes x = 200 and y =
  // 1200 - 1 - 100 = 1099. The 1 makes the top row 1199, the highest valid one.
  const auto pixel = [this](int x, int y) {
    // Window coordinates to drawable pixels, y from the bottom.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const float sx = static_cast<float>(width) / static_cast<float>(ww);
    const float sy = static_cast<float>(height) / static_cast<float>(wh);
    return Vector2(static_cast<float>(x) * sx, static_cast<float>(height) - 1.0f - static_cast<float>(y) * sy);
  };
  // SDL also reports touches as mouse events; they count only where the engine does not make
  // the mouse follow the first touch itself (desktop kinds: a touch screen works the UI).
  const auto fromMouse = [&input](Uint32 which) { return which != SDL_TOUCH_MOUSEID || !input.TouchEmulatesMouse(); };
  // Left is 0 and right is 1; the middle and any extra buttons share 2.
  const auto button = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : 2; };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      // The loop goes on after a quit, so the remaining events still reach the input.
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        // Later events in the same batch are already converted with the new size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SDL_GL_GetDrawableSize(window, &width, &height);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusChanges.push_back(true);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusChanges.push_back(false);
        break;
      case SDL_MOUSEMOTION:
        if (fromMouse(e.motion.which)) input.PointerMove(pixel(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (fromMouse(e.button.which)) input.PointerDown(button(e.button.button), pixel(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (fromMouse(e.button.which)) input.PointerUp(button(e.button.button), pixel(e.button.x, e.button.y));
        break;
      case SDL_MOUSEWHEEL: input.Scroll(e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y)); break;
      case SDL_KEYDOWN:
        // Held keys repeat their key-down event, and those repeats are dropped here; repeated
        // characters still arrive as SDL_TEXTINPUT.
        if (!e.key.repeat) input.KeyDown(KeyFromSdl(e.key.keysym.sym));
        break;
      case SDL_KEYUP: input.KeyUp(KeyFromSdl(e.key.keysym.sym)); break;
      case SDL_TEXTINPUT: input.Text(e.text.text); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as fractions from the top left: y = 0.25 on a height of 800
        // becomes 600.
        const Vector2 p(e.tfinger.x * static_cast<float>(width), (1.0f - e.tfinger.y) * static_cast<float>(height));
        const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        // A finger whose start was not seen has no number, so its moves and its end are ignored.
        if (id < 0) break;
        if (e.type == SDL_FINGERDOWN) input.TouchBegin(id, p);
        else if (e.type == SDL_FINGERMOTION) input.TouchMove(id, p);
        else {
          input.TouchEnd(id, p);
          // Frees the number for the next finger; a later motion of this one would then find
          // nothing.
          fingers.erase(e.tfinger.fingerId);
        }
        break;
      }
      default: break;
    }
  }
  return open;
}

// Hands over the list and leaves an empty one, so a change is reported once.
std::vector<bool> SdlWindow::TakeFocusChanges() { return std::exchange(focusChanges, {}); }

KeyCode KeyFromSdl(SDL_Keycode key) {
  // Letters and digits are mapped by offset, so KeyCode must keep A to Z and Alpha0 to Alpha9
  // consecutive and in order: SDLK_c gives A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  // Several keys can share one code, such as the equals key and both plus keys. Keys not listed
  // become None.
  switch (key) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F12: return KeyCode::F12;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_EQUALS: case SDLK_PLUS: case SDLK_KP_PLUS: return KeyCode::Plus;
    case SDLK_MINUS: case SDLK_KP_MINUS: return KeyCode::Minus;
    default: return KeyCode::None;
  }
}

}  // namespace Engine
