#pragma once
// The puzzle's scripted camera moves (an orbit round the model, zooms to the solving and
// overview distances), the switch of the user's camera input and model manipulation around
// them, and the zoom onto a clicked detail of the finished model and back. Sits on the main
// camera next to the puzzle orbit control.
#include <optional>

#include "games/puzzle/AnimationCompleteCallback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "stagetools/easing/Tweens.h"

namespace Game::Puzzle {

class ModelComponentDetail;
class RotationalCameraControl;

class MainCameraController : public Engine::Component {
 public:
  static MainCameraController* Instance();

  bool ModelManipulationEnabled() const { return modelManipulationEnabled; }
  // Also switches the orbit control's input; switching off restarts its drag.
  void SetModelManipulationEnabled(bool value);
  bool ZoomedToDetail() const { return currentDetail != nullptr; }
  ModelComponentDetail* CurrentDetail() const { return currentDetail.Get(); }
  RotationalCameraControl* MainRotationalCameraControl() const;

  // Turns the camera by angle degrees of yaw over duration seconds, manipulation off meanwhile.
  void Orbit(float duration, float angle, AnimationCompleteCallback callback);
  void Zoom(float distance, float duration, AnimationCompleteCallback callback);
  void ZoomToSolve(float duration, AnimationCompleteCallback callback);
  // From a detail back to the overview at once (without the callback); otherwise a zoom.
  void ZoomToOverview(float duration, AnimationCompleteCallback callback);
  void ZoomOnComponentDetail(ModelComponentDetail* detail);
  bool Moving() const { return orbitEasing.has_value() || zoomEasing.has_value(); }

  void Update() override;

  bool modelManipulationEnabled = true;
  Engine::Ref<ModelComponentDetail> currentDetail;
  std::optional<StageTools::Easing::FloatEasing> orbitEasing;
  std::optional<StageTools::Easing::FloatEasing> zoomEasing;

 private:
  Engine::Routine FinishMove(float duration, bool manipulationBefore, AnimationCompleteCallback callback);
};

}  // namespace Game::Puzzle
