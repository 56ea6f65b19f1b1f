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
  f.AddProperty("text", &InputField::GetText, &InputField::SetTextWithoutNotify);
  f.AddProperty("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit);
  f.Add("textComponent", &InputField::textComponent);
  f.Add("placeholder", &InputField::placeholder);
}

void InputField::Set(const std::string& value, bool notify) {
  std::u32string characters = DecodeUtf8(value);
  if (characterLimit > 0 && characters.size() > static_cast<std::size_t>(characterLimit))
    characters.resize(static_cast<std::size_t>(characterLimit));
  const std::string limited = EncodeUtf8(characters);
  if (limited == text) return;
  text = limited;
  Show();
  if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::SetCharacterLimit(int value) {
  characterLimit = value;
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
  if (Application::IsMobilePlatform()) gameObject().world().input().SetKeyboardVisible(true);
}

void InputField::DeactivateInputField() {
  if (!focused) return;
  focused = false;
  if (Application::IsMobilePlatform()) gameObject().world().input().SetKeyboardVisible(false);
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
  const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  std::u32string characters = DecodeUtf8(text);
  bool changed = false;
  for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k)
    if (Input::GetKeyDown(static_cast<KeyCode>(k))) {
      characters.push_back(static_cast<char32_t>((shift ? U'A' : U'a') + (k - static_cast<int>(KeyCode::A))));
      changed = true;
    }
  for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
    if (Input::GetKeyDown(static_cast<KeyCode>(k))) {
      characters.push_back(static_cast<char32_t>(U'0' + (k - static_cast<int>(KeyCode::Alpha0))));
      changed = true;
    }
  if (Input::GetKeyDown(KeyCode::Space)) {
    characters.push_back(U' ');
    changed = true;
  }
  if (Input::GetKeyDown(KeyCode::Backspace) && !characters.empty()) {
    characters.pop_back();
    changed = true;
  }
  if (changed) SetText(EncodeUtf8(characters));
  if (Input::GetKeyDown(KeyCode::Return)) {
    DeactivateInputField();
    EventSystem* system = EventSystem::Current();
    if (system && system->CurrentSelectedGameObject() == &gameObject()) system->SetSelectedGameObject(nullptr);
  }
}

}  // namespace Engine
