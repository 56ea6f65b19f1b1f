#pragma once
// One button of the tablet menu: an icon and a label that slides out of the icon when the
// menu opens and back in when it closes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Types.h"
#include "stagetools/easing/Tweens.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class ContentMapping;
class Menu;

class MenuButton : public Engine::Component {
 public:
  static constexpr float IconSize = 48;
  static constexpr float LabelSize = 225;
  static constexpr float OpenTime = 0.3f;
  static constexpr float OpenAnimationTime = 0.3f;
  static constexpr float CloseAnimationTime = 0.3f;
  static constexpr StageTools::Easing::EasingType OpenAnimationEasingType = StageTools::Easing::EasingType::OutCubic;
  static constexpr StageTools::Easing::EasingType CloseAnimationEasingType = StageTools::Easing::EasingType::OutCubic;
  static inline const char* const SelectedLabelColor = "fdeecf";
  static inline const char* const SelectedTextColor = "483733";

  MenuButton();
  // Takes the entry and the menu, and sets the icon, the label and its colours.
  void Init(std::shared_ptr<const Game::ContentMapping> contentMapping, Menu* parentMenu);
  void Release();
  const std::shared_ptr<const Game::ContentMapping>& ContentMapping() const { return contentMapping; }
  const std::string& ButtonType() const;
  bool Selected() const { return selected; }
  void SetSelected(bool value);
  bool LabelOpened() const { return labelOpened; }
  // delay lengthens the movement (delay + 0.3 s); it does not postpone it.
  void OpenLabel(bool animated, float delay);
  void CloseLabel(bool animated, float delay);
  // Both tell the menu this button was chosen (messages of the same names).
  void IconClickHandler();
  void LabelClickHanlder();

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Image> iconImage;
  Engine::Ref<Engine::Image> iconBackground;
  Engine::Ref<Engine::GameObject> labelContainer;
  Engine::Ref<Engine::RectTransform> labelRt;
  Engine::Ref<Engine::Image> labelImage;
  Engine::Ref<Engine::Text> labelText;
  // Resource paths of the icons; an icon's name is its file name ("Icons/Menu/About" is "About").
  std::vector<std::string> iconSprites;

 private:
  void InitLabel();
  void PlaceLabel(float x);
  void ApplyColors();

  bool labelOpened = false;
  Engine::Ref<Menu> parentMenu;
  bool selected = false;
  Engine::Color normalColor{1, 1, 1, 1};
  Engine::Color selectedColor{1, 1, 1, 1};
  Engine::Color textNornalColor{1, 1, 1, 1};
  Engine::Color textSelectedColor{1, 1, 1, 1};
  std::optional<StageTools::Easing::FloatEasing> labelEasing;
  std::shared_ptr<const Game::ContentMapping> contentMapping;
};

// The icon named `name` among the resource paths (the first whose file name matches), or "".
std::string FindIconSprite(const std::vector<std::string>& iconSprites, const std::string& name);

// The label colour of an entry: its Color, else the locale's "MenuButton.Color." + type;
// none when that text is no colour.
std::optional<Engine::Color> EntryColor(const ContentMapping& entry);

// The label of an entry: its Title, else the locale's "MenuButton.Label." + type.
std::string EntryLabel(const ContentMapping& entry);

}  // namespace Game
