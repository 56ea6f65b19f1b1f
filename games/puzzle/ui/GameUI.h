#pragma once
// The puzzle's interface: the parts menu, the name and description panels, the back button,
// the assemble toggle of the finished model, and an OK dialog and a yes/no dialog over a
// dimming overlay.
// Content: {"type": "GameUI", "componentMenu": "...", "componentName": "...", "componentDescription": "...",
//           "backButton": "...", "assembleToggle": "...", "dialogOverlay": "...", "confirmDialog": "...",
//           "okDialog": "..."}
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class Button;
class GameObject;
class Toggle;
}  // namespace Engine

namespace Game::Puzzle {

class ComponentMenu;
class ComponentMenuItem;
class ConfirmDialog;
class ModelComponent;
class ModelComponentDetail;
class SimpleTextPanel;

class GameUI : public Engine::Component {
 public:
  static constexpr const char* ConfirmExitText = "Ukončit skládání a vrátit se do nabídky?";
  static constexpr const char* YesAnswer = "Ano";

  static GameUI* Instance();

  Game::Puzzle::ComponentMenu* ComponentMenu() const { return _componentMenu.Get(); }
  SimpleTextPanel* ComponentName() const { return _componentName.Get(); }
  SimpleTextPanel* ComponentDescription() const { return _componentDescription.Get(); }
  Engine::Button* BackButton() const { return _backButton.Get(); }
  Engine::Toggle* AssembleToggle() const { return _assembleToggle.Get(); }
  ConfirmDialog* GetConfirmDialog() const { return _confirmDialog.Get(); }
  ConfirmDialog* GetOkDialog() const { return _okDialog.Get(); }
  Engine::GameObject* DialogOverlay() const { return _dialogOverlay.Get(); }

  // The part's name (or the first partner's with one) in the name panel; dismissed without one.
  void DisplayComponentName(const ModelComponent* modelComponent);
  void DisplayComponentDetailName(const ModelComponentDetail* detail);
  void DisplayComponentDescription(const ModelComponent* modelComponent);
  void SetAssembleToggleShown(bool shown);
  // Shows the text in the panel; an empty text dismisses it.
  static void ShowPanelText(SimpleTextPanel* panel, const std::string& text);
  // Back from a detail to the overview; leaving at once when the model is solved; otherwise
  // after a confirmation.
  void BackButtonHandler();
  void AssembleToggleHandler(bool isOn);
  void ShowConfirmDialog(const std::string& text, std::function<void(const std::string&)> callback);
  void ShowOkDialog(const std::string& text, std::function<void(const std::string&)> callback);
  void CloseDialogs();
  bool IsPointerOverUIObject() const;
  ComponentMenuItem* GetMenuItemUnderCursor() const;

  void Awake() override;
  void OnDestroy() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Game::Puzzle::ComponentMenu> _componentMenu;
  Engine::Ref<SimpleTextPanel> _componentName;
  Engine::Ref<SimpleTextPanel> _componentDescription;
  Engine::Ref<Engine::Button> _backButton;
  Engine::Ref<Engine::Toggle> _assembleToggle;
  Engine::Ref<Engine::GameObject> _dialogOverlay;
  Engine::Ref<ConfirmDialog> _confirmDialog;
  Engine::Ref<ConfirmDialog> _okDialog;

 private:
  void ShowDialog(ConfirmDialog* dialog, const std::string& text, std::function<void(const std::string&)> callback);
  void Leave();
};

}  // namespace Game::Puzzle
