#pragma once
// One tile of the phone menu: an icon, a label and a coloured background.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class ContentMapping;
class MenuPhone;

class MenuPhoneButton : public Engine::Component {
 public:
  MenuPhoneButton();
  // Takes the entry and the menu, and sets the icon, the label and the background colour.
  void Init(std::shared_ptr<const Game::ContentMapping> contentMapping, MenuPhone* parentMenu);
  void Release();
  const std::shared_ptr<const Game::ContentMapping>& ContentMapping() const { return contentMapping; }
  const std::string& ButtonType() const;
  // The tile's handler (message "ClickHanlder"): shows the entry's content.
  void ClickHanlder();

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Image> iconImage;
  Engine::Ref<Engine::Image> background;
  Engine::Ref<Engine::Text> labelText;
  std::vector<std::string> iconSprites;  // resource paths, named by their file names

 private:
  Engine::Ref<MenuPhone> parentMenu;
  std::shared_ptr<const Game::ContentMapping> contentMapping;
};

}  // namespace Game
