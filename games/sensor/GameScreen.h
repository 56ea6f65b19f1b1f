#pragma once
// The screen that hosts the mini-games: opening it makes and starts the scene's game before
// the screen reports itself initialised; its back action asks the game first.
#include "stagetools/screens/Screen.h"

namespace Game {

class GameContainer;

class GameScreen : public StageTools::Screens::Screen {
 public:
  GameScreen();
  void Init(StageTools::Screens::ScreenManager* manager, StageTools::Screens::OpenScreenParamsPtr params, float width,
            float height) override;
  void Release() override;
  void Resize(float width, float height) override;

  // The back key and the back button (messages of the same names): the application goes
  // back unless the game handled the action.
  void BackButtonHandler();
  void BackButtonClickHandler();
  // Games keep the device's rotation.
  void SetDeviceRotationForGame() {}
  void RevertDeviceRotation() {}

  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<GameContainer> gameContainer;  // scene data
};

}  // namespace Game
