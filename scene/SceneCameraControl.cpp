/*
 * Carries the camera between the main view and the views of the location points, and gives each
 * view its user control. AnimateToCameraSetup saves the main view on leaving it, finds the end
 * pose and starts the easing; Update advances the flight, and its end calls ActiveUserControl,
 * which sets the screen texts and hands the camera to the orbit or the move control.
 * currentCameraSetup names the destination from the start of a flight, so Back and the zoom-out
 * message already act on it. During a flight both controls are kept from moving the camera.
 */
#include "scene/SceneCameraControl.h"

#include <utility>

#include "app/App.h"
#include "app/screens/MainScreen.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "scene/CameraSetup.h"
#include "scene/LocationPoint.h"
#include "scene/LocationPointsManager.h"
#include "scene/MoveCameraControl.h"
#include "scene/RotationalCameraControl.h"
#include "stagetools/utils/TextCase.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::SceneCameraControl, "SceneCameraControl")

using StageTools::Easing::EasingType;

namespace {
// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::vector<std::string> SplitDroppingEmpty(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c != separator) {
      piece += c;
      continue;
    }
    if (!piece.empty()) pieces.push_back(piece);
    piece.clear();
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}
}  // namespace

SceneCameraControl::SceneCameraControl() {
  OnMessage(RotationalCameraControl::MaxZoomOutMessage, [this](const std::any&) { MaxZoomOutReachedInRotationalCamera(); });
}

void SceneCameraControl::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("mainCameraSetup", &SceneCameraControl::mainCameraSetup);
}

// Looked up on first need and again while missing, so callers must expect null. The method shares
// its name with the class, which is why the type is written with Game:: here.
Game::RotationalCameraControl* SceneCameraControl::RotationalCameraControl() {
  if (!rotationalCameraControl) rotationalCameraControl = GetComponent<Game::RotationalCameraControl>();
  return rotationalCameraControl.Get();
}

Game::MoveCameraControl* SceneCameraControl::MoveCameraControl() {
  if (!moveCameraControl) moveCameraControl = GetComponent<Game::MoveCameraControl>();
  return moveCameraControl.Get();
}

Game::LocationPointsManager* SceneCameraControl::LocationPointsManager() {
  if (!locationPointsManager) locationPointsManager = Engine::FindObjectOfType<Game::LocationPointsManager>();
  return locationPointsManager.Get();
}

// The main setup comes first and is not repeated for points that refer to it; a setup shared by
// two points is listed twice.
std::vector<CameraSetup*> SceneCameraControl::CameraSetups() const {
  std::vector<CameraSetup*> setups;
  if (mainCameraSetup) setups.push_back(mainCameraSetup.Get());
  for (const LocationPoint* point : Engine::FindObjectsOfType<LocationPoint>())
    if (CameraSetup* setup = point->cameraSetup.Get(); setup && !IsMain(setup)) setups.push_back(setup);
  return setups;
}

void SceneCameraControl::Start() {
  if (!mainCameraSetup) return;
  // Kept apart because AnimateToCameraSetup later moves this marker to wherever the user left the
  // main view.
  if (mainCameraSetup->cameraPosition) originalMainCameraPosition = mainCameraSetup->cameraPosition->transform().Position();
  ActiveUserControl(mainCameraSetup.Get());
}

// Returns true when it started a flight home. On the main view, or already flying to it, it
// returns false and the caller can treat the step back itself.
bool SceneCameraControl::Back() {
  if (!currentCameraSetup || IsMain(currentCameraSetup.Get())) return false;
  AnimateToMainCameraSetup();
  return true;
}

void SceneCameraControl::MaxZoomOutReachedInRotationalCamera() {
  if (currentCameraSetup && !IsMain(currentCameraSetup.Get())) AnimateToMainCameraSetup();
}

void SceneCameraControl::AnimateToMainCameraSetup() {
  // The flight itself does not set this name; for other destinations it changes on arrival, in
  // ActiveUserControl.
  SetDetailSceneNameFromCameraSetup(mainCameraSetup.Get());
  AnimateToCameraSetup(mainCameraSetup.Get(), true);
}

void SceneCameraControl::SetTitleFromCameraSetup(const CameraSetup* setup) {
  MainScreen::SetTitle(setup ? setup->title : "");
}

void SceneCameraControl::SetDescriptionFromCameraSetup(const CameraSetup* setup) {
  MainScreen::ShowInfoText(setup ? setup->description : "", false);
}

void SceneCameraControl::SetDetailSceneNameFromCameraSetup(const CameraSetup* setup) {
  MainScreen::SetDetailSceneName(setup ? setup->detailSceneName : "");
}

void SceneCameraControl::SetContentIdFromCameraSetup(const CameraSetup* setup) {
  MainScreen::SetContentId(setup ? setup->contentId : "");
}

void SceneCameraControl::ActiveUserControl(CameraSetup* setup) {
  if (!setup) return;
  if (Engine::Application::Platform() == Engine::RuntimePlatform::WebGLPlayer && setup->detailSceneName.empty())
    App::StatsPage("scenes/" + CanonizeUrl(setup->title));
  currentCameraSetup = setup;
  SetTitleFromCameraSetup(setup);
  SetDescriptionFromCameraSetup(setup);
  SetDetailSceneNameFromCameraSetup(setup);
  StartGame(setup);
  SetContentIdFromCameraSetup(setup);
  // Has to come before the choice below, since it switches the orbit control on and the move
  // control off; a setup with useMoveCamera then reverses that.
  PreActivateUserControl(setup);
  Game::MoveCameraControl* move = MoveCameraControl();
  if (setup->useMoveCamera && move) {
    if (auto* orbit = RotationalCameraControl()) orbit->SetEnabled(false);
    move->SetEnabled(true);
    move->ActiveFromCurrentPosition();
  }
}

// The orbit is first initialised at the setup's own position, for the main setup the one stored in
// Start, so the limits lie around that view. Measuring from where the user left the main view
// would shift the allowed range with each visit.
void SceneCameraControl::PreActivateUserControl(CameraSetup* setup) {
  Game::RotationalCameraControl* orbit = RotationalCameraControl();
  if (!setup || !orbit) return;
  const bool main = IsMain(setup);
  const Engine::Vector3 target = setup->cameraTarget ? setup->cameraTarget->transform().Position() : Engine::Vector3(0);
  const Engine::Vector3 position = setup->cameraPosition ? setup->cameraPosition->transform().Position() : Engine::Vector3(0);
  orbit->Init(target, main ? originalMainCameraPosition : position, setup->targetMoveUpLimit, setup->targetMoveDownLimit);
  const float d = orbit->Distance();
  const float h = orbit->HorizontalRotation();
  const float v = orbit->VerticalRotation();
  const float zoomOut = App::Phone() ? setup->zoomOut * PhoneZoomOutFactor : setup->zoomOut;
  // The limits are offsets from the measured view: a distance of 20 with zoomIn 5 and zoomOut 10
  // allows 15 to 30. If either value is -1 or less, there is no limit; the angles below follow the
  // same rule.
  if (zoomOut > -1 && setup->zoomIn > -1) orbit->SetDistanceLimit(Limit(d - setup->zoomIn, d + zoomOut));
  else orbit->SetDistanceLimit(std::nullopt);
  if (setup->degreesLeft > -1 && setup->degreesRight > -1)
    orbit->SetHorizontalAngleLimit(Limit(h - setup->degreesLeft, h + setup->degreesRight));
  else
    orbit->SetHorizontalAngleLimit(std::nullopt);
  if (setup->degreesUp > -1 && setup->degreesDown > -1)
    orbit->SetVerticalAngleLimit(Limit(v - setup->degreesDown, v + setup->degreesUp));
  else
    orbit->SetVerticalAngleLimit(std::nullopt);
  if (main) {
    // Saved angles and distance are passed in rather than measured, because the camera was placed
    // around the slid target and looking at the base target could give another pitch. The second
    // Init also recomputes the target height with the new vertical limit.
    if (mainCameraHasData)
      orbit->Init(target, position, setup->targetMoveUpLimit, setup->targetMoveDownLimit, mainCameraVerticalPosition,
                  mainCameraHorizontalPosition, mainCameraDistance);
    else
      orbit->Init(target, position, setup->targetMoveUpLimit, setup->targetMoveDownLimit);
  }
  orbit->RestartInput();
  orbit->SetRotationEnabled(true);
  orbit->SetZoomEnabled(true);
  orbit->SetEnabled(true);
  if (Game::MoveCameraControl* move = MoveCameraControl()) {
    move->SetEnabled(false);
    move->SetActive(false);
  }
}

// "castle:night" gives "castle" and "night". A name that does not split into exactly two non-empty
// pieces is returned whole with an empty parameter, so "a:b:c" stays "a:b:c".
std::pair<std::string, std::string> SceneCameraControl::SplitGameName(const std::string& gameName) {
  const std::vector<std::string> pieces = SplitDroppingEmpty(gameName, ':');
  if (pieces.size() == 2) return {pieces[0], pieces[1]};
  return {gameName, ""};
}

void SceneCameraControl::StartGame(const CameraSetup* setup) {
  if (!setup || setup->gameName.empty()) return;
  const auto [scene, parameter] = SplitGameName(setup->gameName);
  if (App* app = App::Instance()) app->LoadScene(scene, true, parameter);
}

void SceneCameraControl::AnimateToCameraSetup(CameraSetup* setup, bool showLabels) {
  if (!setup) return;
  useTargets = false;
  Engine::Transform& camera = transform();
  Game::RotationalCameraControl* orbit = RotationalCameraControl();
  // Leaving the main view stores the camera pose in its marker, where the flight back will end,
  // and the orbit values, which PreActivateUserControl restores on arrival.
  if (IsMain(currentCameraSetup.Get())) {
    if (mainCameraSetup->cameraPosition) {
      Engine::Transform& marker = mainCameraSetup->cameraPosition->transform();
      marker.SetPosition(camera.Position());
      marker.SetRotation(camera.Rotation());
    }
    if (orbit) {
      mainCameraHasData = true;
      mainCameraVerticalPosition = orbit->VerticalRotation();
      mainCameraHorizontalPosition = orbit->HorizontalRotation();
      mainCameraDistance = orbit->Distance();
    }
  }
  MainScreen::SetTitle(setup->title);
  MainScreen::ShowInfoText(setup->description, false);
  MainScreen::SetContentId("");
  currentCameraSetup = setup;
  labelsVisible = showLabels;
  if (orbit) {
    orbit->SetRotationEnabled(false);
    orbit->SetZoomEnabled(false);
  }
  if (Game::MoveCameraControl* move = MoveCameraControl()) {
    move->SetEnabled(false);
    move->SetActive(false);
  }
  // A trial run: the orbit control is set up for the destination and moves the camera there, the
  // end pose is recorded, and the camera is put back before anything is eased.
  // PreActivateUserControl has enabled the orbit, so it is disabled again; otherwise its
  // LateUpdate would compete with the flight.
  if (!IsMain(setup) && orbit) {
    const Engine::Vector3 position = camera.Position();
    const Engine::Quaternion rotation = camera.Rotation();
    PreActivateUserControl(setup);
    orbit->ComputeCurrentPosition();
    const Engine::Vector3 target = orbit->SlidingTarget();
    orbit->SetEnabled(false);
    camera.LookAt(target);
    targetPosition = camera.Position();
    targetRotation = camera.Rotation();
    camera.SetPosition(position);
    camera.SetRotation(rotation);
    useTargets = true;
  }
  if (!showLabels)
    if (Game::LocationPointsManager* manager = LocationPointsManager()) manager->HideLabels();
  cameraSourcePosition = camera.Position();
  cameraSourceRotation = camera.Rotation();
  // Replaces a flight still under way; the new one starts from the pose the camera has just now.
  cameraEasing.emplace(0.0f, 1.0f, FlightSeconds, EasingType::OutCubic);
}

void SceneCameraControl::Update() {
  // Escape is handled here only when there is no App instance.
  if (!App::Instance() && Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && currentCameraSetup &&
      !IsMain(currentCameraSetup.Get()))
    AnimateToMainCameraSetup();
  AdvanceFlight();
}

void SceneCameraControl::AdvanceFlight() {
  if (!cameraEasing) return;
  if (cameraEasing->Update()) {
    const float p = cameraEasing->Value();
    Engine::Vector3 endPosition = targetPosition;
    Engine::Quaternion endRotation = targetRotation;
    // The flight to the main setup ends at its marker, which holds the pose saved on leaving.
    if (!useTargets && currentCameraSetup && currentCameraSetup->cameraPosition) {
      endPosition = currentCameraSetup->cameraPosition->transform().Position();
      endRotation = currentCameraSetup->cameraPosition->transform().Rotation();
    }
    transform().SetPosition(Engine::Slerp(cameraSourcePosition, endPosition, p));
    transform().SetRotation(Engine::Slerp(cameraSourceRotation, endRotation, p));
    // The orbit control does not move the labels with its input switched off, so the flight has
    // to.
    if (Game::LocationPointsManager* manager = LocationPointsManager()) manager->UpdateLocationPointLabels();
    return;
  }
  cameraEasing.reset();
  ActiveUserControl(currentCameraSetup.Get());
  if (labelsVisible)
    if (Game::LocationPointsManager* manager = LocationPointsManager()) manager->ShowLabels();
}

// " / " must be replaced before single spaces, or it would become "-/-": "Main Hall / Old Tower"
// gives "main-hall/old-tower". Lower-casing comes first because the letter table lists lower-case
// forms only.
std::string SceneCameraControl::CanonizeUrl(const std::string& input) {
  std::string url = StageTools::Utils::ToLower(input);
  ReplaceAll(url, " / ", "/");
  ReplaceAll(url, " ", "-");
  static const std::pair<const char*, const char*> letters[] = {
      {"ě", "e"}, {"š", "s"}, {"č", "c"}, {"ř", "r"}, {"ž", "z"}, {"ý", "y"}, {"á", "a"}, {"í", "i"},
      {"é", "e"}, {"ó", "o"}, {"ů", "u"}, {"ú", "u"}, {"ť", "t"}, {"ď", "d"}, {"ň", "n"}};
  for (const auto& [from, to] : letters) ReplaceAll(url, from, to);
  return url;
}

}  // namespace Game
