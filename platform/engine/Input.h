#pragma once
// The per-frame input snapshot. A backend or a test feeds events into InputDevice; at the
// start of each frame they become the state that Input reports for the whole frame.
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/PointerShake.h"
#include "platform/math/Types.h"

namespace Engine {

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab, Delete, LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  LeftShift, RightShift, LeftControl, RightControl, F1, F12,
  PageUp, PageDown, Home, End,
  Plus, Minus,  // the main keyboard's = + and - _ keys and the keypad's + and -
};
bool ParseKeyCode(std::string_view name, KeyCode& out);

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};       // pixels, origin bottom left
  Vector2 deltaPosition{0, 0};  // since the previous frame
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

struct InputState {
  std::vector<Touch> touches;
  std::array<bool, 3> buttonDown{};  // went down this frame
  std::array<bool, 3> buttonHeld{};
  std::array<bool, 3> buttonUp{};    // went up this frame
  Vector2 mousePosition{0, 0};
  Vector2 scrollDelta{0, 0};         // wheel notches this frame, positive up
  std::set<KeyCode> keysDown, keysHeld, keysUp;
  std::string inputString;            // text typed this frame, UTF-8
  Vector3 acceleration{0, 0, 0};
  bool keyboardVisible = false;
};

class InputDevice {
 public:
  // Events, in the order they happened; they take effect at the next frame.
  void PointerDown(int button, Vector2 position);
  void PointerMove(Vector2 position);
  void PointerUp(int button, Vector2 position);
  void Scroll(float notches);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void KeyPress(KeyCode key);  // down this frame, up the next
  // Typed text as the platform composed it (a dead key and a letter, an input method's
  // choice): whole UTF-8 characters, without the keys that produced them.
  void Text(const std::string& utf8) { pendingText += utf8; }
  void TouchBegin(int fingerId, Vector2 position);
  void TouchMove(int fingerId, Vector2 position);
  void TouchEnd(int fingerId, Vector2 position, bool canceled = false);
  // A reported acceleration (a sensor, a script) replaces the pointer-shake stand-in for good.
  void SetAcceleration(Vector3 g) {
    acceleration = g;
    accelerationReported = true;
  }
  // Devices without an accelerometer: until an acceleration is reported, shaking the pointer
  // with the primary button held stands in for it (see PointerShake), at this screen density;
  // 0 turns it off.
  void SetShakeStandIn(float density) { shakeDensity = density; }
  void SetKeyboardVisible(bool visible) { keyboardVisible = visible; }
  // A text field has the focus: backends deliver typed text (and start their input method)
  // only meanwhile.
  void SetTextInputActive(bool active) { textInputActive = active; }
  bool TextInputActive() const { return textInputActive; }
  // On touch devices the primary mouse button and the pointer follow the first touch.
  void SetTouchEmulatesMouse(bool value) { touchEmulatesMouse = value; }
  bool TouchEmulatesMouse() const { return touchEmulatesMouse; }

  void BeginFrame(float deltaTime);
  const InputState& State() const { return state; }

 private:
  struct PendingTouch {
    int fingerId;
    Vector2 position;
    TouchPhase phase;
  };
  InputState state;
  std::array<bool, 3> pendingDown{}, pendingUp{}, pendingHeld{};
  Vector2 pendingMouse{0, 0};
  float pendingScroll = 0;
  std::vector<std::pair<KeyCode, bool>> pendingKeys;
  std::string pendingText;
  std::set<KeyCode> releaseNextFrame, releaseRequested;
  std::vector<PendingTouch> pendingTouches;
  Vector3 acceleration{0, 0, 0};
  bool accelerationReported = false;
  float shakeDensity = 0;
  PointerShake shake;
  bool keyboardVisible = false;
  bool textInputActive = false;
  bool touchEmulatesMouse = false;
};

class Input {
 public:
  static int TouchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();
  static Vector2 MouseScrollDelta();
  // "Mouse ScrollWheel" gives 0.1 per notch; unknown axes are 0.
  static float GetAxis(std::string_view name);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The text typed this frame (UTF-8), empty when none.
  static const std::string& InputString();
  // A key of the keyboard went down this frame.
  static bool AnyKeyDown();
  static Vector3 Acceleration();
  static bool KeyboardVisible();
};

}  // namespace Engine
