#pragma once
// The camera of an explorable scene between its camera setups: activating a setup shows its
// title and description on the main screen, opens its detail scene or game and hands the
// camera to the orbit control (or the move control) limited around the setup's view; a flight
// takes the camera from one view to another in one second (ease-out); Back, Escape without
// the application shell and zooming out past a detail view's limit return to the main setup.
// Content, on the camera next to its RotationalCameraControl:
//   {"type": "SceneCameraControl", "mainCameraSetup": "Body/Krajina"}
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"
#include "stagetools/easing/Tweens.h"

namespace Game {

class CameraSetup;
class LocationPointsManager;
class MoveCameraControl;
class RotationalCameraControl;

class SceneCameraControl : public Engine::Component {
 public:
  static constexpr float FlightSeconds = 1.0f;
  static constexpr float PhoneZoomOutFactor = 5.0f;

  SceneCameraControl();

  bool Back();
  void AnimateToCameraSetup(CameraSetup* cameraSetup, bool labelsVisible);
  void AnimateToMainCameraSetup();
  void MaxZoomOutReachedInRotationalCamera();
  void ActiveUserControl(CameraSetup* cameraSetup);
  void PreActivateUserControl(CameraSetup* cameraSetup);
  void StartGame(const CameraSetup* cameraSetup);
  void SetTitleFromCameraSetup(const CameraSetup* cameraSetup);
  void SetDescriptionFromCameraSetup(const CameraSetup* cameraSetup);
  void SetDetailSceneNameFromCameraSetup(const CameraSetup* cameraSetup);
  void SetContentIdFromCameraSetup(const CameraSetup* cameraSetup);
  static std::string CanonizeUrl(const std::string& input);
  // The scene and parameter a setup's gameName names: "Scene:parameter" splits in two, anything
  // else is the scene with an empty parameter.
  static std::pair<std::string, std::string> SplitGameName(const std::string& gameName);

  // Every setup of the scene a user can reach: the main one first, then those of the active
  // location points in their order (the views a guided tour can fly through).
  std::vector<CameraSetup*> CameraSetups() const;
  CameraSetup* MainCameraSetup() const { return mainCameraSetup.Get(); }
  CameraSetup* CurrentCameraSetup() const { return currentCameraSetup.Get(); }
  bool Flying() const { return cameraEasing.has_value(); }

  Game::RotationalCameraControl* RotationalCameraControl();
  Game::MoveCameraControl* MoveCameraControl();
  Game::LocationPointsManager* LocationPointsManager();

  void Start() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<CameraSetup> mainCameraSetup;

 private:
  bool IsMain(const CameraSetup* setup) const { return setup && setup == mainCameraSetup.Get(); }
  void AdvanceFlight();

  Engine::Ref<CameraSetup> currentCameraSetup;
  bool labelsVisible = true;
  std::optional<StageTools::Easing::FloatEasing> cameraEasing;
  Engine::Vector3 cameraSourcePosition{0, 0, 0};
  Engine::Quaternion cameraSourceRotation{1, 0, 0, 0};
  bool useTargets = false;
  Engine::Vector3 targetPosition{0, 0, 0};
  Engine::Quaternion targetRotation{1, 0, 0, 0};
  Engine::Vector3 originalMainCameraPosition{0, 0, 0};
  bool mainCameraHasData = false;
  float mainCameraVerticalPosition = 0;
  float mainCameraHorizontalPosition = 0;
  float mainCameraDistance = 0;
  Engine::Ref<Game::RotationalCameraControl> rotationalCameraControl;
  Engine::Ref<Game::MoveCameraControl> moveCameraControl;
  Engine::Ref<Game::LocationPointsManager> locationPointsManager;
};

}  // namespace Game
