/*
 * Connects the page's canvas to the engine: browser callbacks turn events into small functions in
 * a queue, and BeginFrame runs them on the input in order of arrival. Positions are converted on
 * arrival, with the canvas size of that moment. Focus and visibility changes go to a list of their
 * own, and the loss or return of the GL context is kept in flags, both for the host to ask about.
 * Open must succeed before the first frame, since it makes the context, registers the callbacks
 * and takes the first size.
 */
#include "platform/backends/web/WebCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "platform/backends/gl/GlFunctions.h"
#include "platform/engine/Input.h"
#include "platform/ui/TextLayout.h"

namespace Engine {
namespace {

// The CSS selector by which emscripten's calls find the canvas.
constexpr const char* kCanvas = "#canvas";

// clang-format off
EM_JS(void, proud_hide_cursor, (bool hidden), { Module.canvas.style.cursor = hidden ? "none" : ""; });
// clang-format on

int Button(unsigned short button) { return button == 0 ? 0 : button == 2 ? 1 : 2; }

}  // namespace

WebCanvas::~WebCanvas() {
  // The callbacks hold a raw pointer to this object, so they must be gone before it is. The call
  // removes all listeners set through the html5 API, including any registered elsewhere in the
  // program.
  emscripten_html5_remove_all_event_listeners();
  if (context) emscripten_webgl_destroy_context(context);
}

// Used by Open and again by OnContextRestored, so whatever a new context needs belongs here and
// not in Open.
bool WebCanvas::CreateContext(std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // An opaque canvas: alpha left by the drawing does not let the page show through.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_FALSE;
  context = emscripten_webgl_create_context(kCanvas, &attributes);
  // Failure is reported as zero or a negative number; storing 0 lets the tests elsewhere treat the
  // handle as a plain yes or no.
  if (context <= 0) {
    context = 0;
    error = "WebGL2 is not available in this browser";
    return false;
  }
  // Must precede loading and any GL call, as these work on the current context.
  emscripten_webgl_make_context_current(context);
  if (!Gl::Load([](const char* name) { return emscripten_webgl_get_proc_address(name); })) {
    error = "WebGL2 entry points are missing";
    return false;
  }
  return true;
}

bool WebCanvas::Open(std::string& error) {
  if (!CreateContext(error)) return false;
  // Presses count on the canvas, but moves and releases are heard on the whole window, so a drag
  // that leaves the canvas still gets its release. Touches need no such care: the browser keeps
  // sending them to the element where they began.
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnMouse);
  emscripten_set_mouseup_callback(window, this, EM_TRUE, &WebCanvas::OnMouse);
  emscripten_set_mousemove_callback(window, this, EM_TRUE, &WebCanvas::OnMouse);
  emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnWheel);
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnTouch);
  emscripten_set_keydown_callback(window, this, EM_TRUE, &WebCanvas::OnKey);
  emscripten_set_keyup_callback(window, this, EM_TRUE, &WebCanvas::OnKey);
  emscripten_set_devicemotion_callback(this, EM_TRUE, &WebCanvas::OnMotion);
  emscripten_set_focus_callback(window, this, EM_TRUE, &WebCanvas::OnFocus);
  emscripten_set_blur_callback(window, this, EM_TRUE, &WebCanvas::OnFocus);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebCanvas::OnVisibility);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE,
                                           reinterpret_cast<em_webgl_context_callback>(&WebCanvas::OnContextLost));
  emscripten_set_webglcontextrestored_callback(
      kCanvas, this, EM_TRUE, reinterpret_cast<em_webgl_context_callback>(&WebCanvas::OnContextRestored));
  // Gives Width and Height real values before the first frame.
  FollowCssSize();
  return true;
}

void WebCanvas::FollowCssSize() {
  double w = 0, h = 0;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  // A hidden canvas measures 0; the floor of 1 keeps Pixel from dividing by zero.
  cssWidth = w > 0 ? w : 1;
  cssHeight = h > 0 ? h : 1;
  const double ratio = emscripten_get_device_pixel_ratio();
  // Rounds to the nearest pixel: 333 CSS pixels at a ratio of 1.5 are 499.5, which becomes 500.
  const int wide = std::max(1, static_cast<int>(cssWidth * ratio + 0.5));
  const int high = std::max(1, static_cast<int>(cssHeight * ratio + 0.5));
  // Setting a canvas's size clears it even when the size is the same, so an unchanged size must
  // not be set again.
  if (wide == width && high == height) return;
  emscripten_set_canvas_element_size(kCanvas, wide, high);
  width = wide;
  height = high;
}

void WebCanvas::BeginFrame(InputDevice& input) {
  FollowCssSize();
  // OnKey has to answer the browser at once and has no input to ask, so it uses this copy from the
  // last frame.
  textInputActive = input.TextInputActive();
  // The queue is emptied before the loop runs, so an event queued meanwhile waits for the next
  // frame and does not disturb the iteration.
  for (auto& event : std::exchange(pending, {})) event(input);
}

std::vector<bool> WebCanvas::TakeFocusChanges() { return std::exchange(focusChanges, {}); }

bool WebCanvas::TakeContextRestored() { return std::exchange(contextRestored, false); }

void WebCanvas::SetFullScreen(bool value) {
  if (value == fullScreen) return;
  fullScreen = value;
  if (value) {
    EmscriptenFullscreenStrategy strategy{};
    strategy.scaleMode = EMSCRIPTEN_FULLSCREEN_SCALE_STRETCH;
    // Asks for a canvas resolution in device pixels, in line with FollowCssSize.
    strategy.canvasResolutionScaleMode = EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_HIDEF;
    strategy.filteringMode = EMSCRIPTEN_FULLSCREEN_FILTERING_DEFAULT;
    // Browsers allow full screen only from a user's gesture: deferred to the next one.
    emscripten_request_fullscreen_strategy(kCanvas, EM_TRUE, &strategy);
  } else {
    emscripten_exit_fullscreen();
  }
}

void WebCanvas::SetCursorHidden(bool hidden) {
  // Saves a call into JavaScript when nothing changed.
  if (hidden == cursorHidden) return;
  cursorHidden = hidden;
  proud_hide_cursor(hidden);
}

// With a 400x300 CSS size and an 800x600 canvas, (100, 50) becomes x = 200 and y = 600 - 1 - 100 =
// 499.
Vector2 WebCanvas::Pixel(double cssX, double cssY) const {
  const double sx = width / cssWidth;
  const double sy = height / cssHeight;
  return Vector2(static_cast<float>(cssX * sx), static_cast<float>(height - 1.0 - cssY * sy));
}

// Browser identifiers can be any number, so a finger gets the lowest free one. If 0 and 1 are down
// and 0 lifts, the next finger is 0 again. Without create an unknown finger gives -1.
int WebCanvas::FingerId(int identifier, bool create) {
  auto it = fingers.find(identifier);
  if (it != fingers.end()) return it->second;
  if (!create) return -1;
  int id = 0;
  while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
  fingers[identifier] = id;
  return id;
}

EM_BOOL WebCanvas::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& canvas = *static_cast<WebCanvas*>(self);
  const Vector2 p = canvas.Pixel(e->targetX, e->targetY);
  const int button = Button(e->button);
  switch (type) {
    // The functions capture copies, because the event structure is valid just for the duration of
    // the callback.
    case EMSCRIPTEN_EVENT_MOUSEDOWN: canvas.Queue([=](InputDevice& in) { in.PointerDown(button, p); }); break;
    case EMSCRIPTEN_EVENT_MOUSEUP: canvas.Queue([=](InputDevice& in) { in.PointerUp(button, p); }); break;
    default: canvas.Queue([=](InputDevice& in) { in.PointerMove(p); }); break;
  }
  // Only presses on the canvas are kept from the page; moves and releases elsewhere go on.
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebCanvas::OnWheel(int, const EmscriptenWheelEvent* e, void* self) {
  // One notch is about 100 CSS pixels (deltaMode 0), 3 lines or a page; up is positive.
  const double unit = e->deltaMode == DOM_DELTA_PIXEL ? 100.0 : e->deltaMode == DOM_DELTA_LINE ? 3.0 : 1.0;
  // The browser counts downward scrolling as positive, hence the minus: a deltaY of 200 pixels is
  // -2 notches, and -3 lines are +1.
  const float notches = static_cast<float>(-e->deltaY / unit);
  static_cast<WebCanvas*>(self)->Queue([=](InputDevice& in) { in.Scroll(notches); });
  return EM_TRUE;
}

EM_BOOL WebCanvas::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& canvas = *static_cast<WebCanvas*>(self);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that rest on the screen; handling them would repeat their last
    // event.
    if (!t.isChanged) continue;
    const Vector2 p = canvas.Pixel(t.targetX, t.targetY);
    const int id = canvas.FingerId(t.identifier, type == EMSCRIPTEN_EVENT_TOUCHSTART);
    // The start of this touch was not seen, so there is nothing to move or end.
    if (id < 0) continue;
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: canvas.Queue([=](InputDevice& in) { in.TouchBegin(id, p); }); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE: canvas.Queue([=](InputDevice& in) { in.TouchMove(id, p); }); break;
      default: {
        const bool canceled = type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
        canvas.Queue([=](InputDevice& in) { in.TouchEnd(id, p, canceled); });
        // The queued functions hold the number by value, so it can be freed now. A new touch may
        // take it in the same frame, as its start is queued behind this end.
        canvas.fingers.erase(t.identifier);
        break;
      }
    }
    // Where the engine does not make the mouse follow the first touch (desktop kinds), the
    // first finger works the pointer, as the browser's own emulated mouse events would.
    if (id == 0) {
      // TouchEmulatesMouse is asked when the function runs, since no input is at hand during the
      // callback. A cancelled touch also releases the pointer, so the button does not stay down.
      canvas.Queue([=](InputDevice& in) {
        if (in.TouchEmulatesMouse()) return;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) in.PointerDown(0, p);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) in.PointerMove(p);
        else in.PointerUp(0, p);
      });
    }
  }
  return EM_TRUE;
}

// Holding a key queues its character again for each repeat but KeyDown just once. Returning true
// stops the browser's own action, such as scrolling on Space or leaving the canvas on Tab.
EM_BOOL WebCanvas::OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  auto& canvas = *static_cast<WebCanvas*>(self);
  const KeyCode key = KeyFromDomCode(e->code);
  // A key that makes a character (held keys repeat it) types it; the page keeps it from its
  // own shortcuts while a text field has the focus.
  const std::string typed =
      type == EMSCRIPTEN_EVENT_KEYDOWN ? TextFromDomKey(e->key, e->ctrlKey, e->altKey, e->metaKey) : std::string();
  if (!typed.empty()) canvas.Queue([=](InputDevice& in) { in.Text(typed); });
  if (key != KeyCode::None) {
    if (type != EMSCRIPTEN_EVENT_KEYDOWN) canvas.Queue([=](InputDevice& in) { in.KeyUp(key); });
    else if (!e->repeat) canvas.Queue([=](InputDevice& in) { in.KeyDown(key); });
  }
  // The page keeps its own shortcuts (reload, developer tools); Tab and Backspace stay here.
  return (!typed.empty() && canvas.textInputActive) || key == KeyCode::Tab || key == KeyCode::Backspace ||
         key == KeyCode::Space;
}

EM_BOOL WebCanvas::OnMotion(int, const EmscriptenDeviceMotionEvent* e, void* self) {
  // Without the reading that includes gravity there is nothing to convert, so the event is left
  // alone.
  if (!(e->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY)) return EM_FALSE;
  // The browser reports the reaction to gravity in m/s² (face up: +9.81 on z); the engine wants
  // the acceleration in units of gravity (face up: -1 on z).
  constexpr double kGravity = 9.80665;
  const Vector3 g(static_cast<float>(-e->accelerationIncludingGravityX / kGravity),
                  static_cast<float>(-e->accelerationIncludingGravityY / kGravity),
                  static_cast<float>(-e->accelerationIncludingGravityZ / kGravity));
  static_cast<WebCanvas*>(self)->Queue([=](InputDevice& in) { in.SetAcceleration(g); });
  return EM_FALSE;
}

EM_BOOL WebCanvas::OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
  // Goes past the input queue, because the host fetches focus changes through TakeFocusChanges.
  static_cast<WebCanvas*>(self)->focusChanges.push_back(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL WebCanvas::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  // Shares the list with OnFocus, so hiding a page can add two losses in a row when the browser
  // also sends a blur.
  static_cast<WebCanvas*>(self)->focusChanges.push_back(!e->hidden);
  return EM_FALSE;
}

EM_BOOL WebCanvas::OnContextLost(int, const void*, void* self) {
  // Stays set until OnContextRestored has made a new context.
  static_cast<WebCanvas*>(self)->contextLost = true;
  return EM_TRUE;  // asks the browser to restore it
}

EM_BOOL WebCanvas::OnContextRestored(int, const void*, void* self) {
  auto& canvas = *static_cast<WebCanvas*>(self);
  // The old handle is released and zeroed first, so a failed attempt does not leave a dead one
  // behind.
  if (canvas.context) emscripten_webgl_destroy_context(canvas.context);
  canvas.context = 0;
  std::string error;
  // If creation fails, the canvas still counts as lost and no restoration is announced; the host
  // sees contextRestored only with a usable context.
  canvas.contextLost = !canvas.CreateContext(error);
  canvas.contextRestored = !canvas.contextLost;
  return EM_TRUE;
}

std::string TextFromDomKey(const std::string& key, bool ctrl, bool alt, bool meta) {
  // Shortcuts are not typing; Ctrl with Alt is AltGr on Windows (the third level of a layout).
  if (meta || (ctrl && !alt)) return {};
  // Named keys ("Enter", "Dead", "Process") are words; a character is one code point.
  const std::u32string characters = DecodeUtf8(key);
  // Counting code points and not bytes lets "é" through, which is two bytes long, while "Enter"
  // has five characters and is dropped. Control characters and delete are refused too; a space
  // passes.
  if (characters.size() != 1 || characters[0] < U' ' || characters[0] == U'\x7F') return {};
  return key;
}

// The code names a key's place and not its letter, so bindings stay put on other keyboard layouts.
// The length is checked before the last character is read; "KeyC" gives A + 2 and "Digit7" gives
// Alpha0 + 7, which needs those KeyCode values to be consecutive.
KeyCode KeyFromDomCode(const std::string& code) {
  if (code.size() == 4 && code.compare(0, 3, "Key") == 0 && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code[3] - 'A'));
  if (code.size() == 6 && code.compare(0, 5, "Digit") == 0 && code[5] >= '0' && code[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (code[5] - '0'));
  // Built on the first call that gets this far and kept afterwards.
  static const std::map<std::string, KeyCode> named = {
      {"Escape", KeyCode::Escape},         {"Enter", KeyCode::Return},         {"NumpadEnter", KeyCode::Return},
      {"Space", KeyCode::Space},           {"Backspace", KeyCode::Backspace},  {"Tab", KeyCode::Tab},
      {"Delete", KeyCode::Delete},         {"ArrowLeft", KeyCode::LeftArrow},  {"ArrowRight", KeyCode::RightArrow},
      {"ArrowUp", KeyCode::UpArrow},       {"ArrowDown", KeyCode::DownArrow},  {"ShiftLeft", KeyCode::LeftShift},
      {"ShiftRight", KeyCode::RightShift}, {"ControlLeft", KeyCode::LeftControl},
      {"ControlRight", KeyCode::RightControl}, {"F1", KeyCode::F1},          {"F12", KeyCode::F12},
      {"PageUp", KeyCode::PageUp},         {"PageDown", KeyCode::PageDown},    {"Home", KeyCode::Home},
      {"End", KeyCode::End},               {"Equal", KeyCode::Plus},           {"NumpadAdd", KeyCode::Plus},
      {"Minus", KeyCode::Minus},           {"NumpadSubtract", KeyCode::Minus},
  };
  const auto it = named.find(code);
  // For an unlisted code OnKey queues no key event, though its character can still be typed.
  return it == named.end() ? KeyCode::None : it->second;
}

}  // namespace Engine
