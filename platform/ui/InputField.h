#pragma once
// A single-line text entry. Selecting it (a press, or SetSelectedGameObject) focuses it; on
// touch platforms focusing shows the on-screen keyboard and losing focus hides it; on every
// platform the focus asks the backend for typed text. From the frame after the one that
// focused it, it appends the text typed this frame (Input::InputString, any script; control
// characters dropped) and takes the keys Backspace (removes the last whole character) and
// Return (ends editing). Ending the edit -
// Return or deselection - raises onEndEdit with the text. Every change of the text raises
// onValueChanged. The text element shows the text; the placeholder is active while it is
// empty.
#include <string>

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Engine {

class Text;

class InputField : public Selectable {
 public:
  const std::string& GetText() const { return text; }
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);
  // Characters at most (0: no limit).
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int value);
  Text* TextComponent() const { return textComponent.Get(); }
  void SetTextComponent(Text* value);
  Graphic* Placeholder() const { return placeholder.Get(); }
  void SetPlaceholder(Graphic* value);

  bool IsFocused() const { return focused; }
  void ActivateInputField();
  void DeactivateInputField();

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  static void DeclareFields(FieldList& fields);

 private:
  void Set(const std::string& value, bool notify);
  void Show();

  std::string text;
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  bool focused = false;
  bool keysOfActivation = false;  // activated this frame: its keys are not the field's
};

}  // namespace Engine
