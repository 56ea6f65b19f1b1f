#pragma once
// Owns the current screen: replaces it by a new one made from a named template, optionally
// with a switch animation, keeps a history for a back action and follows the container's size.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "stagetools/screens/Screen.h"
#include "stagetools/screens/ScreenSwitchAnimation.h"
#include "stagetools/screens/ScreenSwitchMoveAnimation.h"

namespace Engine {
class EventSystem;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace StageTools::Screens {

class ScreenManager : public Engine::Component {
 public:
  bool OpenScreen(OpenScreenParamsPtr params, bool useDefaultAnimation, bool isBack);
  bool OpenScreen(OpenScreenParamsPtr params, std::shared_ptr<ScreenSwitchAnimation> animation);
  bool OpenScreen(OpenScreenParamsPtr params, AnimationDirection direction);
  bool Back();
  void ClearHistory() { historyStack.reset(); }
  void Reset();
  bool Locked() const { return locked; }
  const std::string& TabletScreenNameSuffix() const { return tabletScreenNameSuffix; }
  void SetTabletScreenNameSuffix(std::string value) { tabletScreenNameSuffix = std::move(value); }
  float TabletDiagonalLimit() const { return tabletDiagonalLimit; }
  void SetTabletDiagonalLimit(float value) { tabletDiagonalLimit = value; }
  Screen* CurrentScreen() const { return currentScreen.Get(); }

  static void PushScreenManager(ScreenManager* manager);
  static void PopScreenManager();
  static ScreenManager* Current();

  virtual std::shared_ptr<ScreenSwitchAnimation> GetDefaultScreenSwitchAnimation(const OpenScreenParamsPtr& newParams,
                                                                                 const OpenScreenParamsPtr& currentParams,
                                                                                 bool isBack);
  virtual OpenScreenParamsPtr GetDefaultBack(const OpenScreenParamsPtr& params);

  void Awake() override;
  void Start() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 protected:
  std::string startScreen;
  std::vector<Engine::Ref<Engine::GameObject>> screens;
  Engine::Ref<Engine::RectTransform> screensContainer;

 private:
  // The template of the screen (its tablet variant on large screens); none for the empty
  // name, and none with a warning for a name without a template.
  Engine::GameObject* FindTemplate(const std::string& screenName) const;
  Screen* CreateScreen(const std::string& screenName);
  void ScreenInitializedCallback();
  void DestroyScreen(Engine::Ref<Screen>& screen, bool deactivate, bool release);
  void SetInputEnabled(bool enabled);
  void Resize(float width, float height);

  Engine::Ref<Engine::EventSystem> inputDispatcher;
  float screenWidth = 0;
  float screenHeight = 0;
  Engine::Ref<Screen> currentScreen;
  Engine::Ref<Screen> oldScreen;
  std::shared_ptr<ScreenSwitchAnimation> currentAnimation;
  int initializedSubscription = 0;
  bool animationFrameLocked = false;
  bool locked = false;
  bool historyStackLocked = false;
  std::unique_ptr<std::vector<OpenScreenParamsPtr>> historyStack;
  std::string tabletScreenNameSuffix = "Tablet";
  float tabletDiagonalLimit = 7;
};

}  // namespace StageTools::Screens
