#pragma once
// Hides the live 3D view behind an opaque backdrop while a menu content panel covers the
// screen, and switches the scene camera off meanwhile.
#include "platform/engine/Component.h"
#include "stagetools/screens/ScreenManager.h"

namespace Engine {
class GameObject;
}

namespace Game {

class Canvas3D : public Engine::Component {
 public:
  void Init();
  // The scene object of the scene camera control's camera, or none without such a control.
  Engine::GameObject* GetCamera() const;
  void CaptureMainCamera();
  void ReactivateMainCamera();
  void Hide();
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::Ref<Engine::GameObject> back;
  Engine::Ref<Engine::GameObject> currentCamera;
  Engine::Ref<Engine::GameObject> currentLocationPointsManager;
  bool useBack = false;
};

// The application's screen manager: never animates a switch.
class AppScreenManager : public StageTools::Screens::ScreenManager {
 public:
  StageTools::Screens::Screen* CurrectScreen() const { return CurrentScreen(); }
  std::shared_ptr<StageTools::Screens::ScreenSwitchAnimation> GetDefaultScreenSwitchAnimation(
      const StageTools::Screens::OpenScreenParamsPtr&, const StageTools::Screens::OpenScreenParamsPtr&,
      bool) override {
    return nullptr;
  }
};

}  // namespace Game
