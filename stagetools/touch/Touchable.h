#pragma once
// Turns each frame's touches (or the primary mouse button when no finger touches) into touch
// messages of a scene object with a collider: a touch starts only on the collider and then
// follows its finger until it is lifted or cancelled. Messages "OnTouchDown", "OnTouchMoved",
// "OnTouchOver", "OnTouchOut", "OnTouchIdle", "OnTouchUp" and "OnTouchCanceled" carry a Touch.
// Content: {"type": "Touchable", "multipleTouches": false, "scrollBehaviour": false, ...}
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "stagetools/touch/TouchMessages.h"

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace StageTools::TouchControls {

struct KTActiveTouchInfo {
  int fingerId = 0;
  bool touchOver = false;
};

class Touchable : public Engine::Component {
 public:
  std::vector<int> ActiveTouches() const;
  bool IsTouchActive(int fingerId) const { return activeTouches.count(fingerId) > 0; }
  bool IsTouchOver(int fingerId) const;
  void CancelTouch();
  void CancelTouch(int fingerId);
  // Takes the focus as on a touch down and records the finger as active and over, silently.
  void ActivateTouch(int fingerId);
  Engine::Camera* GetCamera() const;
  Engine::Collider* GetCollider() const;

  // The class-wide focus: the finger and the object that holds it.
  static int& TouchFocusFingerId();
  static Engine::Ref<Engine::GameObject>& TouchFocusTouchFocus();

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Camera> inputCamera;
  bool raycastAll = false;
  bool multipleTouches = false;
  bool focusable = true;
  bool touchInput = true;
  bool mouseInput = true;
  Engine::Ref<Engine::Collider> interactiveCollider;
  bool scrollBehaviour = false;
  Engine::Ref<Engine::Collider> scrollCollider;
  PropagationType propagationType = PropagationType::SendMessage;

  std::map<int, KTActiveTouchInfo> activeTouches;
  Engine::Vector2 lastMousePosition{0, 0};

 private:
  bool CreateKTTouchFromMouse(Touch& touch);
  void ProcessTouch(Touch touch, int touchCount);
  void Activate(Touch& touch);
  void ProcessActiveTouch(Touch& touch);
  bool AnyHitTest(Touch& touch) const;
  bool NearestHitTest(Touch& touch) const;
  bool UsesFocus() const;
  bool MayReadTouch(int fingerId) const;
  void TakeFocus(int fingerId);
  void ReleaseFocus();
  void Send(const char* message, const Touch& touch);
};

}  // namespace StageTools::TouchControls
