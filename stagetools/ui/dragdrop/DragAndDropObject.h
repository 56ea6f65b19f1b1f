#pragma once
// Lets the user drag a UI rectangle with a finger or the mouse (screen pixels of a
// screen-space canvas) and tracks the DragAndDropTarget it is over: the nearest target pivot
// (Nearest) or the first target containing the pointer (Cover), in the array's order, with an
// optional cancel area that wins over the targets. Events over a drag: DragStart at the
// press; DragOver / DragOut as the pointer moves; DragEnd, then Drop (with the target of the
// last frame, or none) at the release. A locked object ignores presses and releases.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "stagetools/ui/dragdrop/DragAndDropTarget.h"

namespace StageTools::UI {

class DragAndDropObject : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  enum class SelectionType : std::int32_t { Cover = 0, Nearest = 1 };

  Engine::Event<DragAndDropObject*> DragStart;
  Engine::Event<DragAndDropObject*> DragEnd;
  Engine::Event<DragAndDropTarget*, DragAndDropObject*> DragOver;
  Engine::Event<DragAndDropTarget*, DragAndDropObject*> DragOut;
  Engine::Event<DragAndDropTarget*, DragAndDropObject*> Drop;

  Engine::RectTransform* RectTransform();
  bool Locked() const { return locked; }
  void SetLocked(bool value) { locked = value; }
  // The candidate targets in priority order; none (the default) disables target tracking.
  const std::optional<std::vector<Engine::Ref<DragAndDropTarget>>>& DragAndDropTargets() const {
    return dragAndDropTargets;
  }
  void SetDragAndDropTargets(std::optional<std::vector<Engine::Ref<DragAndDropTarget>>> targets) {
    dragAndDropTargets = std::move(targets);
  }
  DragAndDropTarget* CurrentDragAndDropTarget() const { return currentDragAndDropTarget.Get(); }
  bool IsDown() const { return isDown; }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  virtual void OnDragStart() { DragStart.Invoke(this); }
  virtual void OnDragEnd() { DragEnd.Invoke(this); }
  virtual void OnDragOver(DragAndDropTarget* target);
  virtual void OnDragOut(DragAndDropTarget* target);
  virtual void OnDrop(DragAndDropTarget* target);
  void Update() override;
  virtual void ProcessTargets();
  // (0, 0) when not down; else the touch with the starting finger id, or the mouse.
  virtual Engine::Vector2 PointerPosition();
  // The point with x and y divided by the rectangle's world scale.
  virtual Engine::Vector2 TransformPointerPositionByScale(const Engine::Vector2& p);

  static void DeclareFields(Engine::FieldList& fields);

  SelectionType selectionType = SelectionType::Cover;
  Engine::Ref<Engine::RectTransform> cancelRectTransform;

 private:
  std::vector<Engine::Ref<DragAndDropTarget>> TargetsField() const;
  void SetTargetsField(std::vector<Engine::Ref<DragAndDropTarget>> targets) { dragAndDropTargets = std::move(targets); }

  std::optional<std::vector<Engine::Ref<DragAndDropTarget>>> dragAndDropTargets;
  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Vector2 downPointerPosition{0, 0};
  Engine::Vector2 downTransformPosition{0, 0};
  bool isDown = false;
  std::int32_t pointerId = 0;
  Engine::Ref<DragAndDropTarget> currentDragAndDropTarget;
  bool locked = false;
};

}  // namespace StageTools::UI
