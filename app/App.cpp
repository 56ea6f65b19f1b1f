/*
 * Runs the application from one component that outlives scene changes. Awake collects the services
 * the other methods use, Start chooses between the install screen and the first content scene, and
 * Update turns the back key into a step back. LoadScene records the history and the current name,
 * then hands over to a coroutine that covers the view, switches the screen, loads the scene and
 * uncovers it. Back and ResetToStart feed the same path, while the install and homepage methods
 * load directly and empty the history. The services found by lookup may be missing, so each use
 * checks them first.
 */
#include "app/App.h"

#include <limits>

#include "app/AppData.h"
#include "app/Canvas3D.h"
#include "app/InternetChecker.h"
#include "app/content/MobileWebView.h"
#include "app/controls/TextSize.h"
#include "app/menu/Menu.h"
#include "app/menu/MenuPhone.h"
#include "app/obb/AndroidObbUtils.h"
#include "app/obb/ObbInstaller.h"
#include "app/Preloader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/render/Cursor.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/HostingPage.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "scene/FilterPanel.h"
#include "scene/SceneCameraControl.h"
#include "stagetools/core/Config.h"
#include "stagetools/core/Settings.h"
#include "stagetools/screens/ScreenUtils.h"
#include "stagetools/ui/popups/PopupManager.h"
#include "stagetools/utils/NumberFormat.h"
#include "stagetools/utils/StringUtils.h"
#include "stagetools/utils/TextCase.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::App, "App")

using StageTools::Screens::ScreenUtils;
using StageTools::Utils::FormatGeneral;

void App::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("defaultMobileDpi", &App::defaultMobileDpi);
  f.Add("defaultDesktopDpi", &App::defaultDesktopDpi);
  f.Add("canvasScale", &App::canvasScale);
  f.Add("obbLoader", &App::obbLoader);
  f.Add("mainSceneName", &App::mainSceneName);
  f.Add("packageName", &App::packageName);
  f.Add("bundleVersionCode", &App::bundleVersionCode);
  f.Add("usingObb", &App::usingObb);
}

namespace {
// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
Engine::Ref<App>& StoredInstance() {
  static Engine::Ref<App> instance;
  return instance;
}
bool IsEditor() { return Engine::Application::IsEditor(); }
// Looks at the real platform only. Mobile() adds the editor's simulation on top, and
// SetCanvasScaleFromDpi relies on the difference between the two.
bool IsAndroidOrIos() {
  const auto p = Engine::Application::Platform();
  return p == Engine::RuntimePlatform::Android || p == Engine::RuntimePlatform::IPhonePlayer;
}
std::string ReachabilityText(Engine::NetworkReachability r) {
  switch (r) {
    case Engine::NetworkReachability::NotReachable: return "NotReachable";
    case Engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    default: return "ReachableViaLocalAreaNetwork";
  }
}
// The game scenes listed in "Config/Config" (names separated by commas).
bool IsGameScene(const std::string& sceneName) {
  // The list is read again on each call. Trimming the pieces lets "A, B" match the scene "B"; the
  // comparison itself is exact, including case.
  const std::string list = StageTools::Core::Config::GetString(App::GameScenesKey);
  for (const std::string& piece : StageTools::Utils::Split(list, ','))
    if (StageTools::Utils::Trim(piece) == sceneName) return true;
  return false;
}
}  // namespace

App::App() = default;
App::~App() = default;

App* App::Instance() {
  // Awake normally fills the reference; the search serves callers that come earlier.
  if (!StoredInstance()) StoredInstance() = Engine::FindObjectOfType<App>();
  return StoredInstance().Get();
}

bool App::SimulateMobile() { return Engine::World::Current().platform().simulateMobile; }
void App::SetSimulateMobile(bool value) { Engine::World::Current().platform().simulateMobile = value; }
bool App::SimulatePhone() { return Engine::World::Current().platform().simulatePhone; }
void App::SetSimulatePhone(bool value) { Engine::World::Current().platform().simulatePhone = value; }

bool App::Mobile() { return IsAndroidOrIos() || (IsEditor() && SimulateMobile()); }

bool App::Phone() {
  // Simulating a phone has no effect unless the editor also simulates mobile, because this test
  // comes first. On a device a diagonal of exactly 6.5 inches still counts as a phone.
  if (!Mobile()) return false;
  return (IsEditor() && SimulatePhone()) || ScreenUtils::DiagonalInches() <= 6.5f;
}

// Without an App the result is 0, not the field's default of 100.
int App::BundleVersionCode() { return Instance() ? Instance()->bundleVersionCode : 0; }
std::string App::PackageName() { return Instance() ? Instance()->packageName : std::string(); }
bool App::UsingObb() { return Instance() && Instance()->usingObb; }

bool App::Kiosk() { return Engine::World::Current().platform().kiosk; }

void App::Awake() {
  // Stored before the rest of the set-up, so that code reached from here can use the static
  // getters without a search.
  StoredInstance() = this;
  Engine::Log::Info("package name: " + packageName);
  Engine::Log::Info("bundle version code: " + std::to_string(bundleVersionCode));
  if (Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer) {
    const int dpi = static_cast<int>(ScreenUtils::Dpi());
    // Replaces the configured reference for these two densities, and has to happen before
    // SetCanvasScaleFromDpi divides by it: 264 gives a scale of 2 and 132 a scale of 1, before the
    // tablet factor.
    if (dpi == 264 || dpi == 132) defaultMobileDpi = 132;
  }
  Engine::Log::Info("Streaming Assets Path: " + Engine::Application::StreamingAssetsPath());
  Engine::Log::Info("Android Bundle Version Code: " + std::to_string(bundleVersionCode));
  // The history, the service references and the running load coroutine belong to this object, so
  // it must survive the scene change it starts.
  Engine::DontDestroyOnLoad(&gameObject());
  // The setting can only switch kiosk mode on; when it is false, a flag already set on the
  // platform stays as it is.
  if (StageTools::Core::Config::GetBool(KioskKey)) {
    Engine::World::Current().platform().kiosk = true;
    Engine::Display::SetFullScreen(true);
  }
  if (Engine::Application::Platform() != Engine::RuntimePlatform::WebGLPlayer)
    Engine::Application::SetTargetFrameRate(60);
  if (Mobile()) Engine::Display::SetFullScreen(true);
  scenesHistory.clear();
  // An empty name means that no scene has been loaded yet; LoadScene then adds nothing to the
  // history.
  currentSceneName.clear();
  appData = std::make_unique<AppData>();
  // The lookups must come before the calls at the end of Awake: SetCanvasScaleFromDpi needs
  // uiScaler and SetDragThreshold needs inputDispatcher.
  if (Engine::GameObject* canvas = Engine::World::Current().Find("CanvasUI"))
    uiScaler = canvas->GetComponent<Engine::CanvasScaler>();
  inputDispatcher = Engine::FindObjectOfType<Engine::EventSystem>();
  screenManager = Engine::FindObjectOfType<AppScreenManager>();
  popupManager = Engine::FindObjectOfType<StageTools::UI::Popups::PopupManager>();
  preloader = Engine::FindObjectOfType<Game::Preloader>();
  canvas3D = Engine::FindObjectOfType<Game::Canvas3D>();
  // Start uses the installer without a null check, so it has to be created here.
  obbInstaller = std::make_unique<Game::ObbInstaller>();
  if (canvas3D) canvas3D->Init();
  if (screenManager) {
    screenManager->SetTabletScreenNameSuffix("");
    screenManager->SetTabletDiagonalLimit(std::numeric_limits<float>::max());
  }
  if (Desktop()) gameObject().AddComponent<InternetChecker>();
  // A time of zero skips the fade and switches the cover off at once.
  if (preloader) preloader->Hide(0);
  SetCanvasScaleFromDpi();
  SetDragThreshold();
  TextSize::Apply();
}

void App::Start() {
  Engine::Log::Info("Internet reachability: " + ReachabilityText(Engine::Application::InternetReachability()));
  if (Engine::Application::Platform() == Engine::RuntimePlatform::Android && obbInstaller->UsingObb()) {
    if (!obbInstaller->MainObbFileExists()) {
      if (obbLoader) obbLoader->SetActive(false);
      Engine::Log::Error("Nelze najit rozsirujici instalacni balicek OBB: " +
                         AndroidObbUtils::GetMainObbFilepath(PackageName(), std::to_string(BundleVersionCode())));
      Engine::Log::Info("Spustim proces pro stazeni balicku...");
      // False keeps the current scene and changes only the screen. The return below then leaves
      // the first content scene unloaded, since its package is absent.
      OpenInstallScreen(false);
      return;
    }
    // The start-up carries on to the first scene after this call; Update shows obbLoader for as
    // long as the installer reports that it is installing.
    if (!obbInstaller->ObbContentInstalled()) obbInstaller->Install();
  } else if (obbLoader) {
    obbLoader->SetActive(false);
  }
  if (Engine::Application::Platform() == Engine::RuntimePlatform::WebGLPlayer)
    Engine::HostingPage::Call("appStartedCallback");
  LoadFirstContentScene();
}

void App::Update() {
  const auto p = Engine::Application::Platform();
  // On platforms outside this list, such as iOS and the browser, Escape is ignored here.
  const bool backKey = p == Engine::RuntimePlatform::Android || p == Engine::RuntimePlatform::WindowsEditor ||
                       p == Engine::RuntimePlatform::OSXEditor || p == Engine::RuntimePlatform::WindowsPlayer;
  // The puzzle has to be recognised by its scene name, because OpenScreenForScene gives it an
  // empty screen name.
  if (backKey && currentSceneName != PuzzleSceneName && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
    // The game screen asks its game first; the assembly puzzle handles the key itself.
    StageTools::Screens::Screen* screen = screenManager ? screenManager->CurrectScreen() : nullptr;
    // The handler is found by its name as text, so renaming the method on the game screen would
    // break this without a compile error.
    if (screen && screen->ScreenName() == GameScreenName) screen->gameObject().SendMessage("BackButtonHandler");
    else Back();
  }
  if (obbInstaller && obbInstaller->UsingObb() && obbLoader) obbLoader->SetActive(obbInstaller->Installing());
}

void App::OnApplicationQuit() { StageTools::Core::Settings::ForceSave(); }

// The names change at once, the scene itself only later in the coroutine, so CurrentSceneParam()
// is ready before the new scene exists. From A, loading B with saveToHistory pushes A; going on
// from B to C without it leaves B out, and Back from C leads to A. Parameters are not kept in the
// history.
void App::LoadScene(const std::string& sceneName, bool saveToHistory, const std::string& sceneParam) {
  if (saveToHistory && !currentSceneName.empty()) scenesHistory.push_back(currentSceneName);
  currentSceneName = sceneName;
  currentSceneParam = sceneParam;
  StartRoutine(LoadSceneRoutine(sceneName));
}

// Changes the history only and loads nothing; a caller can use it to make the next Back skip a
// scene.
bool App::PopSceneHistory() {
  if (scenesHistory.empty()) return false;
  scenesHistory.pop_back();
  return true;
}

// The name is taken by value because the coroutine runs on after its caller has returned; a
// reference to Back's local string would dangle at the first wait.
Engine::Routine App::LoadSceneRoutine(std::string sceneName) {
  MobileWebView::CloseSharedWebView();
  if (preloader) {
    // The first load has no earlier scene to fade from, so the cover appears at once; later loads
    // fade it in.
    if (preloaderFirstUsed) {
      preloader->Show(0.2f);
    } else {
      preloader->Show(0);
      preloaderFirstUsed = true;
    }
  }
  // Longer than the 0.2 fade above, so the screen switch below happens behind a full cover.
  co_await Engine::WaitForSeconds(0.3f);
  OpenScreenForScene(sceneName);
  co_await Engine::WaitForSeconds(0.1f);
  // Lets go of the camera and location points of the outgoing scene before it is replaced. They
  // are not switched on again, unlike in ReactivateMainCamera.
  if (canvas3D) canvas3D->Hide();
  co_await Engine::WaitFor(Engine::World::Current().LoadSceneAsync(sceneName));
  co_await Engine::WaitForSeconds(0.2f);
  // With the flag set, the cover stays until other code calls Hide. Show clears the flag, so it
  // has to be set again during each load that needs it.
  if (preloader && !preloader->CustomHideFlag()) preloader->Hide(0.3f);
  if (FilterPanel* panel = FilterPanel::Current()) panel->InitLayers();
}

// No branch saves to the history, so after start-up or a reset the first scene has nothing behind
// it and Back ends at the quit or kiosk case.
void App::LoadFirstContentScene() {
  const std::string& startScene = Engine::World::Current().platform().startScene;
  if (startScene.empty()) {
    LoadScene(mainSceneName, false, "");
    return;
  }
  // "Scene:parameter" (two pieces, empty pieces dropped) opens the scene with that parameter.
  const std::vector<std::string> pieces =
      StageTools::Utils::Split(startScene, ':', StageTools::Utils::SplitOptions::RemoveEmptyEntries);
  if (pieces.size() == 2) LoadScene(pieces[0], false, pieces[1]);
  else LoadScene(startScene, false, "");
}

void App::OpenScreenForScene(const std::string& sceneName) {
  if (!screenManager) return;
  // The puzzle is tested first, so it gets no screen even if the configuration also lists it as a
  // game scene.
  const std::string screen = sceneName == PuzzleSceneName ? ""
                             : IsGameScene(sceneName)     ? GameScreenName
                                                          : "MainScreen";
  screenManager->OpenScreen(std::make_shared<StageTools::Screens::OpenScreenParams>(screen), true, false);
}

// Offers the step to the open menu, then to the scene camera, and only then to the scene history.
// The first one that returns true uses it up, so one key press undoes one thing.
void App::Back() {
  if (Desktop()) Engine::Cursor::SetCursor(nullptr, {0, 0}, Engine::CursorMode::Auto);
  if (Phone()) {
    if (auto* menuPhone = Engine::FindObjectOfType<MenuPhone>(); menuPhone && menuPhone->Back()) return;
  } else if (auto* menu = Engine::FindObjectOfType<Menu>(); menu && menu->Back()) {
    return;
  }
  if (auto* camera = Engine::FindObjectOfType<SceneCameraControl>(); camera && camera->Back()) return;
  if (scenesHistory.empty()) {
    if (Kiosk()) return;  // visitors cannot leave an exhibit; the operator has a way out
    Engine::Log::Info("Quit");
    Engine::Application::Quit();
    return;
  }
  FilterPanel::FilterPanelOpened() = false;
  // A copy, because pop_back destroys the string that back() refers to.
  const std::string previous = scenesHistory.back();
  scenesHistory.pop_back();
  // Saving here would push the scene being left and make Back swing between two scenes. With
  // history A, B and current scene C, this loads B and leaves only A.
  LoadScene(previous, false, "");
}

void App::ResetToStart() {
  Engine::Log::Info("Kiosk: reset");
  if (popupManager && popupManager->PopupOpened()) popupManager->CloseCurrentPopup(true);
  if (auto* menu = Engine::FindObjectOfType<Menu>()) menu->Release();
  if (auto* menuPhone = Engine::FindObjectOfType<MenuPhone>()) menuPhone->Release();
  FilterPanel::FilterPanelOpened() = false;
  // Emptied before the load, so the next visitor cannot step back into the previous visitor's
  // scenes.
  scenesHistory.clear();
  if (screenManager) screenManager->ClearHistory();
  TextSize::ForgetChoice();
  LoadFirstContentScene();
}

void App::OpenInstallScreen(bool loadScene) {
  // Loads directly, without the preloader or the waits of LoadSceneRoutine.
  if (loadScene) Engine::World::Current().LoadScene("Install");
  if (screenManager) {
    screenManager->OpenScreen(std::make_shared<StageTools::Screens::OpenScreenParams>("InstallScreen"), true, false);
    screenManager->ClearHistory();
  }
  // With no scene left in the history, Back cannot return to content from before the install
  // screen.
  scenesHistory.clear();
}

void App::OpenHomepageScreen() {
  Engine::World::Current().LoadScene("Homepage");
  if (screenManager) {
    const std::string screen = Phone() ? "HomepageScreenPhone" : "HomepageScreen";
    screenManager->OpenScreen(std::make_shared<StageTools::Screens::OpenScreenParams>(screen), true, false);
    screenManager->ClearHistory();
  }
  scenesHistory.clear();
}

void App::StatsPage(const std::string& page) {
  // Lower case makes "Menu" and "menu" reach the hosting page as the same name.
  const std::string lower = StageTools::Utils::ToLower(page);
  Engine::Log::Info("Stats page: " + lower);
  Engine::HostingPage::Call("statsPage", {lower});
}

void App::SetHigQuality() {
  Engine::QualitySettings::SetAntiAliasing(4);
  Engine::QualitySettings::SetMasterTextureLimit(0);
  Engine::QualitySettings::SetShadowResolution(2048);
}

// Sets the same three values as SetHigQuality, so switching between the two leaves nothing over
// from the other.
void App::SetLowQuality() {
  Engine::QualitySettings::SetAntiAliasing(0);
  Engine::QualitySettings::SetMasterTextureLimit(1);
  Engine::QualitySettings::SetShadowResolution(1024);
}

// On a device the scale is the screen density over the reference, then reduced for small screens:
// 264 / 132 = 2, and an 8.5 inch diagonal makes it 1.8. Desktop starts from the configured
// canvasScale instead. defaultMobileDpi must not be zero.
void App::SetCanvasScaleFromDpi() {
  int reference = defaultDesktopDpi;
  std::string caseName = "desktop";
  if (Mobile()) {
    if (IsAndroidOrIos()) {
      reference = defaultMobileDpi;
      canvasScale = ScreenUtils::Dpi() / static_cast<float>(defaultMobileDpi);
      caseName = "mobile";
    } else {
      caseName = "simulated mobile";
    }
  }
  canvasScale = UpdateCanvasScaleFromTabletDiagonal(canvasScale);
  if (uiScaler) uiScaler->SetScaleFactor(canvasScale);
  Engine::Log::Info("DPI: " + FormatGeneral(ScreenUtils::Dpi()) + "; Platform: " + caseName +
                    "; Default Platform DPI: " + std::to_string(reference) + "; Scale: " + FormatGeneral(canvasScale));
}

// Desktop scales pass through unchanged. On mobile a scale of 2 stays 2 at 9 inches and becomes
// 1.6 at 7 inches.
float App::UpdateCanvasScaleFromTabletDiagonal(float scale) {
  if (!Mobile()) return scale;
  const float diagonal = ScreenUtils::DiagonalInches();
  if (diagonal >= 9) return scale;
  return scale * (diagonal >= 8 ? 0.9f : 0.8f);
}

void App::SetDragThreshold() {
  // A drag begins after about a tenth of an inch, whatever the density; 264 dpi gives 26 pixels,
  // as the cast drops the fraction.
  if (inputDispatcher) inputDispatcher->SetPixelDragThreshold(static_cast<int>(ScreenUtils::Dpi() * 0.1f));
}

}  // namespace Game
