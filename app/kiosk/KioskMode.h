#pragma once
// An unattended exhibit (App::Kiosk): after KioskIdleSeconds from "Config/Config" (90 when
// absent) without input the "Jste tu ještě?" panel counts down CountdownSeconds; any input
// dismisses it, its end resets the application for the next visitor (App::ResetToStart) and
// starts the attract tour, which any input ends. The mouse cursor hides after
// CursorHideSeconds without mouse movement, and the operator's exit is watched. Outside a
// kiosk the component does nothing and its panels stay hidden.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Types.h"

namespace Engine {
class Text;
}

namespace Game {

class AttractTour;
class OperatorExit;
class PinPanel;

class KioskMode : public Engine::Component {
 public:
  static constexpr float DefaultIdleSeconds = 90;
  static constexpr float CountdownSeconds = 15;
  static constexpr float CursorHideSeconds = 3;
  static inline const char* const IdleSecondsKey = "KioskIdleSeconds";

  enum class State { Browsing, Asking, Attract };

  KioskMode();
  ~KioskMode() override;
  State CurrentState() const { return state; }
  float IdleSeconds() const { return idleSeconds; }
  const AttractTour& Tour() const { return *tour; }
  // The panel's button (message "ContinueHandler").
  void Continue();

  void Start() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> idlePanel;
  Engine::Ref<Engine::Text> countdownText;
  Engine::Ref<Engine::GameObject> invitation;
  Engine::Ref<PinPanel> pinPanel;

 private:
  // Touches, keys, buttons or the wheel this frame (mouse movement is told apart).
  static bool AnyInput();
  void UpdateCursor(float deltaTime, bool mouseMoved);
  void Ask();
  void ShowCountdown();
  void Reset();

  State state = State::Browsing;
  float idleSeconds = DefaultIdleSeconds;
  float idle = 0;
  float countdown = 0;
  float stillMouse = 0;
  Engine::Vector2 lastMouse{0, 0};
  bool mouseSeen = false;
  std::unique_ptr<AttractTour> tour;
  std::unique_ptr<OperatorExit> operatorExit;
};

}  // namespace Game
