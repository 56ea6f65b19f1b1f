#pragma once
// The section menu of tablets and desktops: a column of icon buttons at the left edge built
// from the content mapping entries of one content id. Choosing a button opens the content
// panel beside the column with the reveal animation and, 1.1 s later, the entry's content.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace Game {

class FilterButton;

class ContentManager;
class ContentMapping;
class MenuAnimatedContent;
class MenuButton;

class Menu : public Engine::Component {
 public:
  static constexpr float ButtonsSpacing = 2;
  static constexpr float OpenAnimationButtonDelay = 0.1f;
  static constexpr float CloseAnimationButtonDelay = 0.1f;
  static constexpr float ColumnWidth = 273;
  static constexpr float DisplayContentDelay = 1.1f;
  static constexpr float RevealDelay = 0.3f;
  // True while a menu content panel or the phone menu is open; the camera controls ignore
  // touches meanwhile. One flag per engine world.
  static bool& MenuOpened();

  Menu();
  void Init();
  void Release();
  void SetContentId(const std::string& contentId);
  void MenuButtonClicked(const std::string& buttonType);
  // Closes an open content panel; false when none was open.
  bool Back();
  bool Opened() const { return opened; }
  bool Fullscreen() const { return fullscreen; }
  void SetFullscreen(bool value);
  // The full-screen toggle's handler (message "SwitchFullscreenButtonHandler").
  void SwitchFullscreenButtonHandler() { SetFullscreen(!fullscreen); }
  Engine::RectTransform* RectTransform();
  const std::vector<Engine::Ref<MenuButton>>& MenuButtons() const { return menuButtons; }
  int SelectedIndex() const { return selectedIndex; }
  const std::string& CurrentContentId() const { return currentContentId; }

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<MenuButton> menuButtonTemplate;
  Engine::Ref<Engine::RectTransform> buttonsContainerRt;
  Engine::Ref<MenuAnimatedContent> menuAnimatedContent;
  Engine::Ref<ContentManager> contentManager;
  Engine::Ref<Engine::RectTransform> fullscreenContainer;
  std::string maximizeSprite;
  std::string minimizeSprite;
  Engine::Ref<Engine::Image> fullscreenIcon;
  Engine::Ref<Engine::GameObject> backButton;

 private:
  void OpenAtIndex(int index);
  void DisplayContent();
  void Close();
  // Opens or closes every label, each delayed by its distance from button `from`.
  void AnimateLabels(bool open, int from);

  bool backButtonVisible = false;
  Engine::Ref<FilterButton> filterButton;
  std::vector<Engine::Ref<MenuButton>> menuButtons;
  std::vector<std::shared_ptr<const ContentMapping>> contentMappings;
  bool opened = false;
  int selectedIndex = -1;
  std::string currentContentId;
  bool fullscreen = false;
};

// Whether a "Video" entry cannot be played: on mobile devices without network reachability,
// on desktops when the last connectivity check failed.
bool NetworkContentUnreachable();

}  // namespace Game
