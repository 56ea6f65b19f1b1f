/*
 * Switches screens in stages that may span several frames. OpenScreen locks the manager, creates
 * the new screen and calls its Init; when that screen raises Initialized, the callback brings it
 * to the front and either finishes at once or starts the animation, which Update drives to its
 * end. Finishing destroys the old screen, activates the new one, enables input and releases the
 * lock. While the lock is held, OpenScreen refuses further requests.
 */
#include "stagetools/screens/ScreenManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "stagetools/core/PerWorld.h"
#include "stagetools/screens/ScreenUtils.h"

namespace StageTools::Screens {

PROUD_REGISTER_COMPONENT(StageTools::Screens::ScreenManager, "ScreenManager")

void ScreenManager::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("startScreen", &ScreenManager::startScreen);
  f.Add("screens", &ScreenManager::screens);
  f.Add("screensContainer", &ScreenManager::screensContainer);
  f.Add("tabletScreenNameSuffix", &ScreenManager::tabletScreenNameSuffix);
  f.Add("tabletDiagonalLimit", &ScreenManager::tabletDiagonalLimit);
}

namespace {
std::vector<Engine::Ref<ScreenManager>>& Managers() {
  static Core::PerWorld<std::vector<Engine::Ref<ScreenManager>>> stack;
  // A stack reported as stale is emptied before use, so its old entries are never returned.
  if (stack.Stale()) stack.Reset();
  return stack.Get();
}
}  // namespace

void ScreenManager::PushScreenManager(ScreenManager* manager) { Managers().emplace_back(manager); }

void ScreenManager::PopScreenManager() {
  // Removes the top entry whichever manager it is, so pushes and pops must be paired.
  if (!Managers().empty()) Managers().pop_back();
}

ScreenManager* ScreenManager::Current() { return Managers().empty() ? nullptr : Managers().back().Get(); }

void ScreenManager::Awake() {
  if (!screensContainer) screensContainer = dynamic_cast<Engine::RectTransform*>(&transform());
  inputDispatcher = Engine::EventSystem::Current();
  // New screens receive this size in Init, and Update compares against it to notice a change.
  if (screensContainer) {
    screenWidth = screensContainer->Width();
    screenHeight = screensContainer->Height();
  }
}

void ScreenManager::Start() {
  if (!startScreen.empty()) OpenScreen(std::make_shared<OpenScreenParams>(startScreen), true, false);
}

Engine::GameObject* ScreenManager::FindTemplate(const std::string& screenName) const {
  if (screenName.empty()) return nullptr;  // closes every screen
  std::string name = screenName;
  // At or above the limit only the suffixed name is searched: with the defaults, "Menu" on a
  // 7-inch screen needs a template named "MenuTablet".
  if (ScreenUtils::DiagonalInches() >= tabletDiagonalLimit) name += tabletScreenNameSuffix;
  for (const auto& t : screens)
    if (t && t->Name() == name) return t.Get();
  Engine::Log::Warning("No screen template named '" + name + "': no screen is open");
  return nullptr;
}

Screen* ScreenManager::CreateScreen(const std::string& screenName) {
  Engine::GameObject* found = FindTemplate(screenName);
  if (!found) return nullptr;
  Engine::GameObject* instance = Engine::Instantiate(found, screensContainer.Get());
  if (!instance) return nullptr;
  instance->SetName(found->Name());
  return instance->GetComponent<Screen>();
}

void ScreenManager::SetInputEnabled(bool enabled) {
  if (!inputDispatcher) inputDispatcher = Engine::EventSystem::Current();
  if (inputDispatcher) inputDispatcher->SetEnabled(enabled);
}

void ScreenManager::DestroyScreen(Engine::Ref<Screen>& screen, bool deactivate, bool release) {
  // The reference is the caller's own member and is cleared below, so destroying the same one
  // twice is harmless.
  if (!screen) return;
  if (deactivate) screen->Deactivate();
  if (release) screen->Release();
  Engine::Destroy(&screen->gameObject());
  screen = nullptr;
}

std::shared_ptr<ScreenSwitchAnimation> ScreenManager::GetDefaultScreenSwitchAnimation(const OpenScreenParamsPtr&,
                                                                                      const OpenScreenParamsPtr&,
                                                                                      bool) {
  return nullptr;
}

OpenScreenParamsPtr ScreenManager::GetDefaultBack(const OpenScreenParamsPtr&) { return nullptr; }

bool ScreenManager::OpenScreen(OpenScreenParamsPtr params, bool useDefaultAnimation, bool isBack) {
  // With no current screen there is nothing to animate away from.
  if (!useDefaultAnimation || !currentScreen) return OpenScreen(std::move(params), nullptr);
  // Must come before params is moved in the next statement, or the hook would receive a null
  // pointer.
  auto animation = GetDefaultScreenSwitchAnimation(params, currentScreen->GetOpenScreenParams(), isBack);
  return OpenScreen(std::move(params), std::move(animation));
}

bool ScreenManager::OpenScreen(OpenScreenParamsPtr params, AnimationDirection direction) {
  return OpenScreen(std::move(params), std::make_shared<ScreenSwitchMoveAnimation>(direction));
}

bool ScreenManager::OpenScreen(OpenScreenParamsPtr params, std::shared_ptr<ScreenSwitchAnimation> animation) {
  if (locked) return false;
  currentAnimation = std::move(animation);
  locked = true;
  if (currentScreen) {
    // Back sets this flag so that the screen being left is not recorded. After A then B, Back pops
    // A; if B were pushed at that moment, the next Back would return to B instead of going further
    // back.
    if (!historyStackLocked) {
      if (!historyStack) historyStack = std::make_unique<std::vector<OpenScreenParamsPtr>>();
      historyStack->push_back(currentScreen->GetOpenScreenParams());
    }
    oldScreen = currentScreen;
  } else {
    // The first screen appears without animation, even if one was passed in.
    currentAnimation.reset();
  }
  currentScreen = CreateScreen(params ? params->ScreenName : std::string());
  // Null params, an empty name or an unknown template close the old screen and leave none open.
  // This still counts as success. The old screen has not been deactivated yet on this path, so
  // DestroyScreen does it.
  if (!currentScreen) {
    DestroyScreen(oldScreen, true, true);
    currentAnimation.reset();
    locked = false;
    return true;
  }
  if (auto* rect = currentScreen->RectTransform()) rect->SetAnchoredPosition({0, 0});
  // Keeps the new screen behind the old one while it prepares; the callback later moves it to the
  // front.
  currentScreen->transform().SetAsFirstSibling();
  // Subscribed before Init because a screen may raise Initialized inside it. A later subscription
  // would miss the event and the lock would never be released.
  initializedSubscription = currentScreen->Initialized.Add([this] { ScreenInitializedCallback(); });
  // Also has to precede Init: the callback may enable input again from within it, and disabling
  // afterwards would leave input off.
  SetInputEnabled(false);
  // Done here, which is why the later DestroyScreen calls for the old screen pass false for
  // deactivate.
  if (oldScreen) oldScreen->Deactivate();
  currentScreen->Init(this, std::move(params), screenWidth, screenHeight);
  return true;
}

void ScreenManager::ScreenInitializedCallback() {
  if (currentScreen) currentScreen->Initialized.Remove(initializedSubscription);
  // With an animation the old screen must survive, since it is still shown moving out; Update
  // destroys it at the end.
  if (oldScreen && !currentAnimation) DestroyScreen(oldScreen, false, true);
  if (!currentScreen) return;
  currentScreen->transform().SetAsLastSibling();
  if (currentAnimation) {
    // The next Update only clears this flag, so the animation holds its starting pose once before
    // it advances.
    animationFrameLocked = true;
    currentAnimation->Init(currentScreen.Get(), oldScreen.Get(), screenWidth, screenHeight);
    return;
  }
  currentScreen->Activate();
  locked = false;
  SetInputEnabled(true);
}

void ScreenManager::Update() {
  // Between OpenScreen and the callback the animation exists but is not initialized, so it waits
  // for the screen to be ready.
  if (currentAnimation && currentAnimation->Initialized()) {
    if (animationFrameLocked) {
      animationFrameLocked = false;
    } else if (currentAnimation->Update(Engine::Time::DeltaTime())) {
      DestroyScreen(oldScreen, false, true);
      if (currentScreen) currentScreen->Activate();
      currentAnimation.reset();
      SetInputEnabled(true);
      // Cleared last, so an OpenScreen call made from within Activate is refused.
      locked = false;
    }
  }
  if (screensContainer) {
    const float width = screensContainer->Width(), height = screensContainer->Height();
    if (width != screenWidth || height != screenHeight) Resize(width, height);
  }
}

void ScreenManager::Resize(float width, float height) {
  screenWidth = width;
  screenHeight = height;
  if (currentScreen) currentScreen->Resize(width, height);
  if (oldScreen) oldScreen->Resize(width, height);
}

bool ScreenManager::Back() {
  OpenScreenParamsPtr params;
  if (historyStack && !historyStack->empty()) {
    params = historyStack->back();
    historyStack->pop_back();
  } else if (currentScreen) {
    // GetDefaultBack gives no params unless overridden, so an empty history normally makes Back
    // return false.
    params = GetDefaultBack(currentScreen->GetOpenScreenParams());
  }
  if (!params) return false;
  historyStackLocked = true;
  OpenScreen(params, true, true);
  historyStackLocked = false;
  return true;
}

void ScreenManager::Reset() {
  for (Engine::Ref<Screen>* screen : {&oldScreen, &currentScreen}) {
    if (!*screen) continue;
    // A reset may interrupt a switch, with the old screen already deactivated and the new one not
    // yet active. The flags keep either step from running on a screen it does not apply to.
    if ((*screen)->IsActive()) (*screen)->Deactivate();
    if ((*screen)->IsInitialized()) (*screen)->Release();
    Engine::Destroy(&(*screen)->gameObject());
    *screen = nullptr;
  }
  historyStack.reset();
  historyStackLocked = false;
  animationFrameLocked = false;
  locked = false;
  currentAnimation.reset();
}

}  // namespace StageTools::Screens
