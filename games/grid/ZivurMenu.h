#pragma once
// The game's menu screen: the three levels, how to play and the best results. On a menu
// narrower than 600 units the title moves to the left edge.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class RectTransform;
}

namespace Game::Zivur {

class ZivurMenu : public Engine::Component {
 public:
  ZivurMenu();

  Engine::Ref<Engine::RectTransform> titleBG, title, subTitle;

  void OpenLevel(const std::string& gamePlanId);
  void HowToPlay();
  void TopScore();

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Zivur
