#pragma once
// The single application object: device classes, start-up, scene loading behind the
// preloader with a history of visited scenes, the back action and display scaling.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class CanvasScaler;
class EventSystem;
class GameObject;
}  // namespace Engine

namespace StageTools::UI::Popups {
class PopupManager;
}

namespace Game {

class AppData;
class AppScreenManager;
class Canvas3D;
class ObbInstaller;
class Preloader;

class App : public Engine::Component {
 public:
  // The assembly puzzle's scene: no screen, and it handles the back key itself.
  static inline const std::string PuzzleSceneName = "PuzzleGame";
  // The screen of the scenes listed under GameScenesKey in "Config/Config".
  static inline const std::string GameScreenName = "GameScreen";
  static inline const std::string GameScenesKey = "GameScenes";

  // The live App, found by type when none is known; none without the shell.
  static App* Instance();
  static bool Mobile();
  static bool Desktop() { return !Mobile(); }
  static bool Phone();
  static bool SimulateMobile();
  static void SetSimulateMobile(bool value);
  static bool SimulatePhone();
  static void SetSimulatePhone(bool value);
  static int BundleVersionCode();
  static std::string PackageName();
  static bool UsingObb();
  // An unattended exhibit: the runner's --kiosk or "Kiosk" in "Config/Config".
  static bool Kiosk();
  static inline const std::string KioskKey = "Kiosk";

  const std::string& CurrentSceneName() const { return currentSceneName; }
  const std::string& CurrentSceneParam() const { return currentSceneParam; }
  const std::vector<std::string>& ScenesHistory() const { return scenesHistory; }
  float CanvasScale() const { return canvasScale; }
  AppData* GetAppData() const { return appData.get(); }
  Engine::CanvasScaler* UiScaler() const { return uiScaler.Get(); }
  Engine::EventSystem* InputDispatcher() const { return inputDispatcher.Get(); }
  AppScreenManager* ScreenManager() const { return screenManager.Get(); }
  StageTools::UI::Popups::PopupManager* PopupManager() const { return popupManager.Get(); }
  Game::Preloader* Preloader() const { return preloader.Get(); }
  Game::Canvas3D* Canvas3D() const { return canvas3D.Get(); }
  Game::ObbInstaller* ObbInstaller() const { return obbInstaller.get(); }

  void LoadScene(const std::string& sceneName, bool saveToHistory, const std::string& sceneParam);
  // Drops the most recent scene of the history; false when it was empty.
  bool PopSceneHistory();
  void Back();
  // Between two visitors: popups, menus and the content panel closed, the history emptied,
  // the visitor's own settings forgotten and the first content scene loaded afresh.
  void ResetToStart();
  void OpenInstallScreen(bool loadScene);
  void OpenHomepageScreen();
  static void StatsPage(const std::string& page);
  // Multisample anti-aliasing with 4 samples and full-size textures, or neither.
  static void SetHigQuality();
  static void SetLowQuality();
  void SetCanvasScaleFromDpi();
  void SetDragThreshold();
  // Mobile screens below 9 inches get 0.9 (from 8 inches) or 0.8 of the scale.
  static float UpdateCanvasScaleFromTabletDiagonal(float scale);

  App();
  ~App() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::Routine LoadSceneRoutine(std::string sceneName);
  void OpenScreenForScene(const std::string& sceneName);
  // Loads the runner's start scene ("Scene:parameter" passes the parameter), else mainSceneName.
  void LoadFirstContentScene();

  int defaultMobileDpi = 132;
  int defaultDesktopDpi = 96;
  float canvasScale = 1;
  Engine::Ref<Engine::GameObject> obbLoader;
  std::string mainSceneName;
  std::string packageName;
  int bundleVersionCode = 100;
  bool usingObb = false;

  std::unique_ptr<AppData> appData;
  Engine::Ref<Engine::CanvasScaler> uiScaler;
  Engine::Ref<Engine::EventSystem> inputDispatcher;
  Engine::Ref<AppScreenManager> screenManager;
  Engine::Ref<StageTools::UI::Popups::PopupManager> popupManager;
  Engine::Ref<Game::Preloader> preloader;
  Engine::Ref<Game::Canvas3D> canvas3D;
  std::unique_ptr<Game::ObbInstaller> obbInstaller;
  std::vector<std::string> scenesHistory;
  std::string currentSceneName;
  std::string currentSceneParam;
  bool preloaderFirstUsed = false;
};

}  // namespace Game
