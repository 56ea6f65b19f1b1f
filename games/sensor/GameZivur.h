#pragma once
// The power-grid game inside the game screen. The game's scene loads apart from the screen:
// once started, the wrapper waits for the first board to appear and then starts the game
// controller. Back goes through the controller, which lets the game be left only from its
// menu.
#include "games/sensor/GameView.h"

namespace Game {

class GameZivur : public GameView {
 public:
  GameZivur();
  void Init() override;
  void Release() override;
  bool Back() override;
  // The back button of the game's own top bar: moves between the game's screens, never
  // leaves the game.
  void TopMenuBack();

  bool Initialized() const { return initialized; }
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  bool initCalled = false;
  bool initialized = false;
};

}  // namespace Game
