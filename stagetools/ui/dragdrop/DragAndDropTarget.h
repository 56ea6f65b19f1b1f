#pragma once
// A drop target for DragAndDropObject: re-raises the object's over, out and drop events from
// the target's side. Its target rectangle is dragAndDropTargetRect when set, else its own.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI {

class DragAndDropObject;
class DragAndDropTarget;

using DragStartEndDelegate = std::function<void(DragAndDropObject* dragAndDropObject)>;
// The target may be none.
using DragAndDropDelegate = std::function<void(DragAndDropTarget* dragAndDropTarget, DragAndDropObject* dragAndDropObject)>;

class DragAndDropTarget : public Engine::Component {
 public:
  Engine::Event<DragAndDropTarget*, DragAndDropObject*> DragOver;
  Engine::Event<DragAndDropTarget*, DragAndDropObject*> DragOut;
  Engine::Event<DragAndDropTarget*, DragAndDropObject*> Drop;

  virtual Engine::RectTransform* TargetRectTransform();
  virtual void OnDragOver(DragAndDropObject* dragAndDropObject) { DragOver.Invoke(this, dragAndDropObject); }
  virtual void OnDragOut(DragAndDropObject* dragAndDropObject) { DragOut.Invoke(this, dragAndDropObject); }
  virtual void OnDrop(DragAndDropObject* dragAndDropObject) { Drop.Invoke(this, dragAndDropObject); }
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::RectTransform> dragAndDropTargetRect;

 private:
  Engine::Ref<Engine::RectTransform> targetRectTransform;
};

}  // namespace StageTools::UI
