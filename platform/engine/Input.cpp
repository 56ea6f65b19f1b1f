#include "platform/engine/Input.h"

#include <algorithm>
#include <utility>

#include "platform/engine/World.h"

namespace Engine {

// Names are matched exactly and with case, so "left" and "a" fail, and the left arrow goes by
// "Left", not "LeftArrow". `out` is written only on success.
bool ParseKeyCode(std::string_view name, KeyCode& out) {
  static const std::pair<std::string_view, KeyCode> named[] = {
      {"Escape", KeyCode::Escape}, {"Return", KeyCode::Return}, {"Space", KeyCode::Space},
      {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab}, {"Delete", KeyCode::Delete},
      {"Left", KeyCode::LeftArrow}, {"Right", KeyCode::RightArrow}, {"Up", KeyCode::UpArrow},
      {"Down", KeyCode::DownArrow}, {"F1", KeyCode::F1}, {"F12", KeyCode::F12},
      {"PageUp", KeyCode::PageUp}, {"PageDown", KeyCode::PageDown}, {"Home", KeyCode::Home}, {"End", KeyCode::End},
      {"LeftShift", KeyCode::LeftShift}, {"RightShift", KeyCode::RightShift}, {"LeftControl", KeyCode::LeftControl},
      {"RightControl", KeyCode::RightControl}, {"Plus", KeyCode::Plus}, {"Minus", KeyCode::Minus}};
  for (const auto& [text, key] : named)
    if (text == name) {
      out = key;
      return true;
    }
  // Counts on A to Z being consecutive in KeyCode: 'C' gives A + 2. The digits below need the same
  // of Alpha0 to Alpha9.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    out = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    return true;
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    out = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    return true;
  }
  return false;
}

// at() throws std::out_of_range for a button outside 0 to 2. The down edge is kept apart from the
// held flag so that a click that starts and ends between two frames still shows as both down and
// up, with held false.
void InputDevice::PointerDown(int button, Vector2 position) {
  pendingMouse = position;
  pendingDown.at(static_cast<std::size_t>(button)) = true;
  pendingHeld.at(static_cast<std::size_t>(button)) = true;
}

void InputDevice::PointerMove(Vector2 position) { pendingMouse = position; }

void InputDevice::PointerUp(int button, Vector2 position) {
  pendingMouse = position;
  pendingUp.at(static_cast<std::size_t>(button)) = true;
  pendingHeld.at(static_cast<std::size_t>(button)) = false;
}

void InputDevice::Scroll(float notches) { pendingScroll += notches; }
void InputDevice::KeyDown(KeyCode key) { pendingKeys.emplace_back(key, true); }
void InputDevice::KeyUp(KeyCode key) { pendingKeys.emplace_back(key, false); }

// The release passes through two sets: one BeginFrame reports the press and moves the key from
// releaseNextFrame to releaseRequested, and the following one reports it as up.
void InputDevice::KeyPress(KeyCode key) {
  KeyDown(key);
  releaseNextFrame.insert(key);
}

void InputDevice::TouchBegin(int fingerId, Vector2 position) {
  pendingTouches.push_back({fingerId, position, TouchPhase::Began});
}
void InputDevice::TouchMove(int fingerId, Vector2 position) {
  pendingTouches.push_back({fingerId, position, TouchPhase::Moved});
}
void InputDevice::TouchEnd(int fingerId, Vector2 position, bool canceled) {
  pendingTouches.push_back({fingerId, position, canceled ? TouchPhase::Canceled : TouchPhase::Ended});
}

void InputDevice::BeginFrame(float deltaTime) {
  // Keys: edges of this frame from the queued events.
  state.keysDown.clear();
  state.keysUp.clear();
  // Due releases go before the new events, so a key given to KeyPress again one frame later is
  // both up and down in that frame instead of being swallowed as a repeat.
  for (KeyCode key : std::exchange(releaseRequested, {})) {
    state.keysHeld.erase(key);
    state.keysUp.insert(key);
  }
  for (auto [key, down] : std::exchange(pendingKeys, {})) {
    if (down) {
      // A repeated KeyDown of a held key makes no new edge, and a KeyUp of a key that is not held
      // is ignored.
      if (!state.keysHeld.count(key)) state.keysDown.insert(key);
      state.keysHeld.insert(key);
    } else if (state.keysHeld.erase(key)) {
      state.keysUp.insert(key);
    }
  }
  releaseRequested = std::exchange(releaseNextFrame, {});
  state.inputString = std::exchange(pendingText, {});

  // Touches: ended ones leave the list, the others become stationary unless they moved.
  std::vector<Touch> touches;
  for (const Touch& t : state.touches) {
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    Touch next = t;
    next.phase = TouchPhase::Stationary;
    next.deltaPosition = {0, 0};
    next.deltaTime = deltaTime;
    touches.push_back(next);
  }
  for (const PendingTouch& p : std::exchange(pendingTouches, {})) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.fingerId; });
    if (p.phase == TouchPhase::Began) {
      if (it != touches.end()) continue;
      Touch t;
      t.fingerId = p.fingerId;
      t.position = p.position;
      t.deltaTime = deltaTime;
      t.phase = TouchPhase::Began;
      touches.push_back(t);
      continue;
    }
    if (it == touches.end()) continue;
    // Adds up the moves of one frame: from x = 0, moves to 3 and then 5 give a delta of 5. A touch
    // that begins and moves in the same frame stays Began but carries the delta.
    it->deltaPosition += p.position - it->position;
    it->position = p.position;
    if (p.phase == TouchPhase::Moved) {
      if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
    } else {
      it->phase = p.phase;
    }
  }
  state.touches = std::move(touches);

  // Mouse: from the pointer events, or from the first touch on touch devices.
  const std::array<bool, 3> wasHeld = state.buttonHeld;
  state.buttonDown = std::exchange(pendingDown, {});
  state.buttonUp = std::exchange(pendingUp, {});
  // Copied, not exchanged: a button stays held until its PointerUp, while the down and up edges
  // last one frame.
  state.buttonHeld = pendingHeld;
  state.mousePosition = pendingMouse;
  if (touchEmulatesMouse && !state.touches.empty()) {
    const Touch& first = state.touches.front();
    const bool ending = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
    state.mousePosition = first.position;
    state.buttonDown[0] = state.buttonDown[0] || first.phase == TouchPhase::Began;
    state.buttonUp[0] = state.buttonUp[0] || ending;
    state.buttonHeld[0] = !ending;
    // Leaves the pointer where the touch was, so the mouse position does not jump back once the
    // touch is gone.
    pendingMouse = first.position;
  } else if (touchEmulatesMouse && wasHeld[0] && !pendingHeld[0] && !state.buttonUp[0]) {
    state.buttonHeld[0] = false;
  }
  state.scrollDelta = {0, std::exchange(pendingScroll, 0.0f)};
  state.acceleration = acceleration;
  if (!accelerationReported && shakeDensity > 0)
    state.acceleration = shake.Step(state.buttonHeld[0], state.mousePosition, deltaTime, shakeDensity);
  state.keyboardVisible = keyboardVisible;
}

namespace {
const InputState& S() { return World::Current().input().State(); }
bool Button(const std::array<bool, 3>& a, int button) {
  return button >= 0 && button < 3 && a[static_cast<std::size_t>(button)];
}
}  // namespace

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) { return S().touches.at(static_cast<std::size_t>(index)); }
// BeginFrame replaces the vector's contents, so references to its elements must not be kept across
// frames.
const std::vector<Touch>& Input::Touches() { return S().touches; }
bool Input::GetMouseButtonDown(int button) { return Button(S().buttonDown, button); }
bool Input::GetMouseButton(int button) { return Button(S().buttonHeld, button); }
bool Input::GetMouseButtonUp(int button) { return Button(S().buttonUp, button); }
Vector2 Input::MousePosition() { return S().mousePosition; }
Vector2 Input::MouseScrollDelta() { return S().scrollDelta; }
float Input::GetAxis(std::string_view name) { return name == "Mouse ScrollWheel" ? S().scrollDelta.y * 0.1f : 0.0f; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return S().keysHeld.count(key) > 0; }
bool Input::AnyKeyDown() { return !S().keysDown.empty(); }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(key) > 0; }
const std::string& Input::InputString() { return S().inputString; }
Vector3 Input::Acceleration() { return S().acceleration; }
bool Input::KeyboardVisible() { return S().keyboardVisible; }

}  // namespace Engine
