#pragma once
// The screen of every content scene but the assembly puzzle: title, description, logo,
// breadcrumb, back and detail buttons, a popup and the section menu (the tablet menu, or the
// phone menu on phones). The static operations act on the shell's current screen when it is
// a MainScreen; the scene's camera control drives it through them.
#include <string>

#include "stagetools/screens/Screen.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Game {

class BottomInfoPanel;
class Menu;
class MenuPhone;
class Popup;
class SectionTitle;

class MainScreen : public StageTools::Screens::Screen {
 public:
  static inline const std::string MainMenuId = "MainMenu";

  MainScreen();
  void Init(StageTools::Screens::ScreenManager* manager, StageTools::Screens::OpenScreenParamsPtr params, float width,
            float height) override;
  void Release() override;

  // The shell's current screen when it is a MainScreen, else none.
  static MainScreen* Current();
  static void SetTitle(const std::string& title);
  static void ShowInfoText(const std::string& infoText, bool displayCloseButton);
  static void HideInfoText();
  static void SetContentId(const std::string& contentId);
  static void SetDetailSceneName(const std::string& sceneName);
  static void HideTitle();
  static void ShowTitle();

  // Button handlers (messages of the same names).
  void BackButtonHandler();
  void DetailButtonHandler();
  void MenuPhoneButtonHandler();

  const std::string& DetailSceneName() const { return detailSceneName; }

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<BottomInfoPanel> bottomInfoPanel;
  Engine::Ref<SectionTitle> sectionTitle;
  Engine::Ref<Engine::Text> sectionTitlePhone;
  Engine::Ref<Engine::GameObject> detailButton;
  Engine::Ref<Game::Menu> menu;
  Engine::Ref<Game::MenuPhone> menuPhone;
  Engine::Ref<Engine::GameObject> navigationPanel;
  Engine::Ref<Engine::GameObject> logo;
  Engine::Ref<Engine::GameObject> backButtonPhone;
  Engine::Ref<Engine::GameObject> backButton;
  Engine::Ref<Game::Popup> popup;

 private:
  void ApplyTitle(const std::string& title);
  void ApplyInfoText(const std::string& infoText, bool displayCloseButton);
  void ApplyContentId(const std::string& contentId);
  void ApplyDetailSceneName(const std::string& sceneName);
  void SetTitleVisible(bool visible);

  std::string detailSceneName;
};

}  // namespace Game
