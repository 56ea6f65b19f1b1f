#pragma once
// The UI input dispatcher. Each frame (UIEvents phase) the current one - the first live
// dispatcher in enable order - turns Engine::Input into pointer events: touches when there
// are any (pointer id = finger id), otherwise the mouse (ids -1, -2, -3 for the left, right
// and middle button; never on touch platforms, where the mouse only mirrors the first touch).
//
// Per pointer: the topmost ray-cast target is the element under it. A press goes to the
// nearest pointer-down handler up from it (else the nearest click handler), which becomes
// the pressed object; the nearest drag handler is told of a potential drag. The press also
// selects: an element outside the current selection clears it, and a selectable selects
// itself. Moving at least pixelDragThreshold pixels from the press position begins a drag
// on the drag handler; from then on the pressed object gets its pointer-up and loses its
// click. A release sends pointer-up to the pressed object, a click when the release is over
// the same click handler and no drag has begun, or otherwise a drop to the nearest drop
// handler under the pointer, then end-drag. Enter and exit follow the element under the
// pointer (its chain of ancestors below the common root); a touch enters on press and exits
// on release. The wheel scrolls the nearest scroll handler under the mouse.
// Disabling the dispatcher ends every running press and drag (pointer-up, end-drag, exit;
// no click or drop) and clears the selection; a disabled one delivers nothing.
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/EventData.h"

namespace Engine {

class EventSystem : public Component {
 public:
  static constexpr int MouseLeftId = -1;
  static constexpr int MouseRightId = -2;
  static constexpr int MouseMiddleId = -3;

  // The current dispatcher of the current world (none when no dispatcher is live).
  static EventSystem* Current();
  void MakeCurrent();

  // Pixels a pointer must move from its press position before a drag begins.
  int PixelDragThreshold() const { return pixelDragThreshold; }
  void SetPixelDragThreshold(int value) { pixelDragThreshold = value; }

  GameObject* CurrentSelectedGameObject() const { return selected.Get(); }
  // Deselects the previous object and selects the new one (its select handlers are told);
  // ignored while a selection change is being delivered.
  void SetSelectedGameObject(GameObject* object);
  bool AlreadySelecting() const { return selecting; }

  // Whether the pointer (the left mouse button's pointer, or a finger id) is over a UI element.
  bool IsPointerOverGameObject(int pointerId = MouseLeftId) const;
  // Every UI element under the screen position, topmost first.
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
  // The dispatcher's record of a pointer (none when it is not tracked).
  const PointerEventData* PointerData(int pointerId) const;

  // One frame of dispatch; the UI module calls it for the current dispatcher.
  void Process();

  void OnEnable() override;
  void OnDisable() override;
  static void DeclareFields(FieldList& fields);

 private:
  PointerEventData& Data(int pointerId, bool& created);
  void UpdatePointer(PointerEventData& data, const Vector2& position, bool created);
  void ProcessTouches();
  void ProcessMouse();
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch, bool canceled = false);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* pressed);
  void ReleaseAll();
  // Delivery during dispatch: nothing once the dispatcher has been disabled.
  template <class Handler, class Call>
  void Deliver(GameObject* object, Call&& call);
  template <class Handler, class Call>
  GameObject* DeliverUp(GameObject* object, Call&& call);

  int pixelDragThreshold = 10;
  Ref<GameObject> selected;
  bool selecting = false;
  bool processing = false;
  bool releasePending = false;
  bool releasing = false;
  std::map<int, std::unique_ptr<PointerEventData>> pointers;
};

}  // namespace Engine
