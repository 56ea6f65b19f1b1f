#pragma once
// Base of the interactive controls: the interactable flag (combined with the canvas groups
// above), the selection on press, and the colour tint of the target graphic for the states
// normal, highlighted (pointer over), pressed, selected and disabled.
#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"

namespace Engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
  static void DeclareFields(FieldListT<ColorBlock>& f);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  // Interactable itself and under every canvas group above it.
  bool IsInteractable() const;
  Transition GetTransition() const { return transition; }
  void SetTransition(Transition value);
  const ColorBlock& Colors() const { return colors; }
  void SetColors(const ColorBlock& value);
  Graphic* TargetGraphic() const { return targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* value);
  SelectionState CurrentSelectionState() const;

  // Makes this the dispatcher's selected object.
  void Select();
  void OnCanvasGroupChanged() { UpdateVisuals(); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void Awake() override;
  void OnEnable() override { UpdateVisuals(); }
  void OnDisable() override;
  static void DeclareFields(FieldList& fields);

 protected:
  bool IsPointerInside() const { return pointerInside; }
  bool IsPointerDown() const { return pointerDown; }
  void UpdateVisuals();

 private:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;
  bool pointerInside = false;
  bool pointerDown = false;
  bool hasSelection = false;
};

}  // namespace Engine
