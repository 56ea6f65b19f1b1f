#pragma once
// The hosting page's canvas (#canvas): a WebGL2 context through emscripten's html5 API, its
// size in device pixels (the CSS size times devicePixelRatio, followed every frame), full screen
// on request, the loss and restoration of the context, focus and page visibility, and the page's
// mouse, wheel, touch, keyboard (keys and the characters they type) and device motion events turned into the engine's input
// (pointer y counted from the bottom, touches with small finger ids, acceleration in units of
// gravity as the device's sensor reports it: (0, 0, -1) lying face up). Events are queued as they arrive and fed to
// the input at the start of the next frame.
#include <emscripten/html5.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/math/Types.h"

namespace Engine {

class InputDevice;
enum class KeyCode;

class WebCanvas {
 public:
  WebCanvas() = default;
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Creates the WebGL2 context and loads the GL entry points; false with the reason.
  bool Open(std::string& error);
  // Follows the canvas's size and feeds the queued events.
  void BeginFrame(InputDevice& input);
  // The focus changes (true: gained) since the last call, oldest first.
  std::vector<bool> TakeFocusChanges();
  void SetFullScreen(bool value);
  // Hides the page's cursor over the canvas (the renderer draws its own).
  void SetCursorHidden(bool hidden);
  int Width() const { return width; }
  int Height() const { return height; }
  // While the context is lost nothing can be drawn.
  bool ContextLost() const { return contextLost; }
  // True once after the context came back (made anew): the renderer must be rebuilt.
  bool TakeContextRestored();

 private:
  bool CreateContext(std::string& error);
  void FollowCssSize();
  void Queue(std::function<void(InputDevice&)> event) { pending.push_back(std::move(event)); }
  Vector2 Pixel(double cssX, double cssY) const;
  int FingerId(int identifier, bool create);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* e, void* self);
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static EM_BOOL OnMotion(int type, const EmscriptenDeviceMotionEvent* e, void* self);
  static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* e, void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
  static EM_BOOL OnContextLost(int type, const void* reserved, void* self);
  static EM_BOOL OnContextRestored(int type, const void* reserved, void* self);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  int width = 0;
  int height = 0;
  double cssWidth = 1;
  double cssHeight = 1;
  bool fullScreen = false;
  bool cursorHidden = false;
  bool contextLost = false;
  bool contextRestored = false;
  bool textInputActive = false;  // as the input had it at the last frame
  std::map<int, int> fingers;
  std::vector<bool> focusChanges;
  std::vector<std::function<void(InputDevice&)>> pending;
};

// The engine's key for a KeyboardEvent.code ("KeyA", "Digit1", "Escape", ...).
KeyCode KeyFromDomCode(const std::string& code);
// The character a KeyboardEvent.key types, empty for named keys and shortcuts.
std::string TextFromDomKey(const std::string& key, bool ctrl, bool alt, bool meta);

}  // namespace Engine
