#pragma once
// The records the UI input dispatcher hands to event handlers.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/math/Types.h"

namespace Engine {

class EventSystem;
class Graphic;

// One element under a screen position.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  int sortingOrder = 0;  // the render order of the canvas that draws it
  int depth = 0;         // draw position over all canvases (higher is on top)
  Vector2 screenPosition{0, 0};
  bool IsValid() const { return gameObject != nullptr; }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
  virtual ~BaseEventData() = default;

  // A handler that took the event marks it used.
  bool Used() const { return used; }
  void Use() { used = true; }
  void Reset() { used = false; }
  GameObject* SelectedObject() const;

  EventSystem* eventSystem;

 private:
  bool used = false;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// The state of one pointer (the mouse, id -1 left, -2 right, -3 middle; or a finger, id =
// finger id) as the dispatcher tracks it between frames.
class PointerEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;

  bool IsPointerMoving() const { return delta != Vector2(0, 0); }
  bool IsScrolling() const { return scrollDelta != Vector2(0, 0); }

  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position{0, 0};       // screen pixels, origin bottom left
  Vector2 delta{0, 0};          // since the previous frame
  Vector2 pressPosition{0, 0};
  Vector2 scrollDelta{0, 0};    // wheel notches, positive up
  Ref<GameObject> pointerEnter;     // the element the pointer is over
  Ref<GameObject> pointerPress;     // the element that took the press (none once a drag begins)
  Ref<GameObject> rawPointerPress;  // the element that was hit at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;      // the drag handler of the press
  std::vector<Ref<GameObject>> hovered;  // pointerEnter and its ancestors that were entered
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;  // real time of the last press
};

}  // namespace Engine
