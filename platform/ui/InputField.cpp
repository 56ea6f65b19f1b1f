/*
 * Holds one UTF-8 string and mirrors it into a text element and a placeholder. Typed, assigned and
 * loaded text all pass through Set, which applies the limit and reacts when the result differs.
 * Selection starts the edit; deselection, Return or disabling ends it, and the platform's text
 * input is switched on and off along with the focus. Update edits the string while the field is
 * focused.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::InputField, "InputField")

void InputField::DeclareFields(FieldList& f) {
  Selectable::DeclareFields(f);
  // Declared text goes through the silent setter, so it does not raise onValueChanged.
  f.AddProperty("text", &InputField::GetText, &InputField::SetTextWithoutNotify);
  f.AddProperty("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit);
  f.Add("textComponent", &InputField::textComponent);
  f.Add("placeholder", &InputField::placeholder);
}

void InputField::Set(const std::string& value, bool notify) {
  // The limit counts decoded characters, not bytes, so it cannot cut one in half: a limit of 2
  // turns "éab" into "éa", three bytes long.
  std::u32string characters = DecodeUtf8(value);
  if (characterLimit > 0 && characters.size() > static_cast<std::size_t>(characterLimit))
    characters.resize(static_cast<std::size_t>(characterLimit));
  const std::string limited = EncodeUtf8(characters);
  // Compared after the cut, so typing into a full field changes nothing and raises no event.
  if (limited == text) return;
  text = limited;
  Show();
  if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::SetCharacterLimit(int value) {
  characterLimit = value;
  // Setting the text again trims it to the new limit; listeners hear of it if that shortened it.
  Set(text, true);
}

void InputField::SetTextComponent(Text* value) {
  textComponent = value;
  Show();
}

void InputField::SetPlaceholder(Graphic* value) {
  placeholder = value;
  Show();
}

void InputField::Show() {
  if (Text* t = textComponent.Get()) t->SetText(text);
  if (Graphic* p = placeholder.Get()) p->gameObject().SetActive(text.empty());
}

void InputField::ActivateInputField() {
  if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
  focused = true;
  keysOfActivation = true;
  InputDevice& input = gameObject().world().input();
  input.SetTextInputActive(true);
  if (Application::IsMobilePlatform()) input.SetKeyboardVisible(true);
}

void InputField::DeactivateInputField() {
  if (!focused) return;
  // Cleared before onEndEdit is raised, so a listener that deactivates the field again returns at
  // the top and the event is not repeated.
  focused = false;
  InputDevice& input = gameObject().world().input();
  input.SetTextInputActive(false);
  if (Application::IsMobilePlatform()) input.SetKeyboardVisible(false);
  onEndEdit.Invoke(text);
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  // Ends the edit, so that neither the text input nor the on-screen keyboard outlasts the field.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused) return;
  // The key that selected the field (Return on the keyboard's focus) is not typed into it.
  if (keysOfActivation) {
    keysOfActivation = false;
    return;
  }
  std::u32string characters = DecodeUtf8(text);
  const std::size_t before = characters.size();
  bool erased = false;
  // Control characters (a platform may pass a Tab or a line break as text) are not kept.
  for (char32_t c : DecodeUtf8(Input::InputString()))
    if (c >= U' ' && c != U'\x7F' && !(c >= U'\x80' && c < U'\xA0')) characters.push_back(c);
  // Applied after this frame's typed text, so a letter and a Backspace in one frame cancel out.
  if (Input::GetKeyDown(KeyCode::Backspace) && !characters.empty()) {
    characters.pop_back();
    erased = true;
  }
  if (erased || characters.size() != before) SetText(EncodeUtf8(characters));
  if (Input::GetKeyDown(KeyCode::Return)) {
    // Focus goes first, so a deselection caused below finds no edit left to end. The selection is
    // checked afterwards because an onEndEdit listener may have moved it to another object.
    DeactivateInputField();
    EventSystem* system = EventSystem::Current();
    if (system && system->CurrentSelectedGameObject() == &gameObject()) system->SetSelectedGameObject(nullptr);
  }
}

}  // namespace Engine
