#pragma once
// Keyboard focus over the UI of a world. Tab and Shift+Tab step through the controls in reading
// order (rows from the top of the screen, left to right within a row), those of the canvas
// drawn on top before those of the canvases below it; the arrow keys move to
// the nearest control in their direction unless a component has taken them (a scrolled page, a
// game board); Enter presses the focused control as a click of the left button would (a text
// entry, which takes no clicks, is selected instead, and takes every key while it is edited).
//
// The controls are the live, interactable selectables that a pointer could press: the topmost
// UI element at their centre belongs to them, so whatever covers them (a popup, a full-screen
// menu, a closed label behind its mask) keeps them from the keyboard as well. A ring drawn over
// every canvas outlines the focused control; a pointer press or touch drops the focus.
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/math/Rect.h"

namespace Engine {

class Component;
class GameObject;
class Image;
class Selectable;
class World;

class KeyboardNavigation {
 public:
  explicit KeyboardNavigation(World& world);
  KeyboardNavigation(const KeyboardNavigation&) = delete;
  KeyboardNavigation& operator=(const KeyboardNavigation&) = delete;

  static KeyboardNavigation& Current();

  // The arrow keys belong to `owner` while it is active and enabled and `taking` (when given)
  // holds; the focus then moves with Tab only. A second call for the same owner replaces the
  // first.
  static void TakeArrowKeys(Component& owner, std::function<bool()> taking = {});
  bool ArrowKeysTaken() const;

  // The controls the keyboard reaches, in focus (reading) order.
  std::vector<Selectable*> Controls() const;
  Selectable* Focused() const;
  void Focus(Selectable* control);
  // The ring's outline on the screen in pixels (empty while no ring is shown).
  Rect RingRect() const;

  // One frame of keys: after the pointer dispatch.
  void ProcessKeys();
  // Places the ring over the focused control: after the layouts are rebuilt.
  void PlaceRing();

 private:
  struct ArrowOwner {
    Ref<Component> owner;
    std::function<bool()> taking;
  };
  void Step(int direction);
  void Move(const Vector2& direction);
  void Press();
  void ShowRing(const Rect& around);
  void HideRing();

  World& world;
  Ref<Selectable> focused;
  std::vector<ArrowOwner> arrowOwners;
  Ref<GameObject> ring;
  std::vector<Ref<Image>> ringBars;
  Rect ringRect;
};

}  // namespace Engine
