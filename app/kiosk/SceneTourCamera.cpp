/*
 * Adapts the scene's camera control to the TourCamera that the attract tour flies. The list of
 * stops is gathered once, on construction, and FindTourCamera() gives null when the scene has no
 * camera control. The control and the setups are held as references that do not own them, so they
 * are checked again before each use.
 */
#include <vector>

#include "app/kiosk/TourCamera.h"
#include "platform/engine/World.h"
#include "scene/CameraSetup.h"
#include "scene/SceneCameraControl.h"

namespace Game {

namespace {

// The scene camera control's setups, the main one first, without those that would load another
// scene when activated.
class SceneTourCamera : public TourCamera {
 public:
  explicit SceneTourCamera(SceneCameraControl& control) : control(&control) {
    for (CameraSetup* setup : control.CameraSetups())
      if (setup->detailSceneName.empty() && setup->gameName.empty()) stops.emplace_back(setup);
  }
  bool Alive() const override { return control != nullptr; }
  int StopCount() const override { return static_cast<int>(stops.size()); }
  void FlyTo(int stop) override {
    // The stop must be from 0 to StopCount() - 1, since at() throws outside that range.
    CameraSetup* setup = stops.at(static_cast<std::size_t>(stop)).Get();
    if (!control || !setup) return;
    // The main setup has its own way back in the control, so it is told apart from the others.
    if (setup == control->MainCameraSetup()) control->AnimateToMainCameraSetup();
    else control->AnimateToCameraSetup(setup, true);
  }
  bool Flying() const override { return control && control->Flying(); }

 private:
  Engine::Ref<SceneCameraControl> control;
  std::vector<Engine::Ref<CameraSetup>> stops;
};

}  // namespace

std::unique_ptr<TourCamera> FindTourCamera() {
  SceneCameraControl* control = Engine::FindObjectOfType<SceneCameraControl>();
  if (!control) return nullptr;
  return std::make_unique<SceneTourCamera>(*control);
}

}  // namespace Game
