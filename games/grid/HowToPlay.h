#pragma once
// The how-to-play screen: full screen from the game's menu, or a popup over a level. Its
// cells stand in two columns on a viewport of at least 1024 units, else in one, and shrink
// with a viewport narrower than 480.
#include "games/grid/IBackable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace Engine

namespace Game::Zivur {

class HowToPlay : public Engine::Component, public IBackable {
 public:
  HowToPlay();

  Engine::Ref<Engine::RectTransform> ViewPort, Content;
  Engine::Ref<Engine::GridLayoutGroup> Grid;
  bool PopupMode = false;

  // A popup just hides; the full screen opens the menu.
  void Close();
  bool Back() override;

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Zivur
