#pragma once
// The section menu of phones: a full-screen grid of tiles that the main screen's "menu"
// button opens and closes; a chosen tile's content is shown over the grid. Entries of the
// type "Pokus" get no tile.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class GameObject;
}

namespace StageTools::UI {
class ResponsiveGridContent;
}

namespace Game {

class FilterButton;

class ContentManager;
class ContentMapping;
class MenuPhoneButton;

class MenuPhone : public Engine::Component {
 public:
  MenuPhone();
  void Init();
  void Release();
  void SetContentId(const std::string& contentId);
  void Open();
  void Close();
  bool Opened() const { return opened; }
  void MenuButtonClicked(const std::string& button) { DisplayContent(button); }
  void DisplayContent(const std::string& button);
  // The content's close button (message "ContentManagerCloseButtonHandler").
  void ContentManagerCloseButtonHandler();
  // Closes a shown content, else the open grid; false when neither was open.
  bool Back();
  const std::vector<Engine::Ref<MenuPhoneButton>>& MenuButtons() const { return menuButtons; }

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::GameObject> menuButton;
  Engine::Ref<ContentManager> contentManager;
  Engine::Ref<MenuPhoneButton> menuPhoneButton;
  Engine::Ref<StageTools::UI::ResponsiveGridContent> responsiveGridContent;
  Engine::Ref<Engine::GameObject> backButton;

 private:
  void HideContent();

  bool backButtonVisible = false;
  Engine::Ref<FilterButton> filterButton;
  bool opened = false;
  std::string currentContentId;
  std::vector<std::shared_ptr<const ContentMapping>> contentMappings;
  std::vector<Engine::Ref<MenuPhoneButton>> menuButtons;
};

}  // namespace Game
