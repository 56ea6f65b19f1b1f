/*
 * Declares the panel that ScreenManager opens and the parameters that describe it. The same
 * parameter object passes from the manager into Init and later into the manager's history, so a
 * closed screen can be opened again from it.
 */
#pragma once
// A full-size UI panel made from a named screen template and owned by a ScreenManager.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace StageTools::Screens {

class ScreenManager;

// Derive from this to hand a screen extra data. It is shared as a pointer to const, so holders
// cannot change it through that pointer.
class OpenScreenParams {
 public:
  explicit OpenScreenParams(std::string screenName) : ScreenName(std::move(screenName)) {}
  virtual ~OpenScreenParams() = default;
  std::string ScreenName;
};

using OpenScreenParamsPtr = std::shared_ptr<const OpenScreenParams>;

class Screen : public Engine::Component {
 public:
  // ScreenManager subscribes before it calls Init, so this may be raised during Init or later. The
  // manager stays locked until then.
  Engine::Event<> Initialized;

  virtual void Init(ScreenManager* manager, OpenScreenParamsPtr params, float width, float height);
  virtual void Activate();
  virtual void Deactivate();
  virtual void Release();
  virtual void Resize(float width, float height);
  virtual OpenScreenParamsPtr GetOpenScreenParams() const { return openScreenParams; }

  bool IsInitialized() const { return isInitialized; }
  bool IsActive() const { return isActive; }
  ScreenManager* GetScreenManager() const { return screenManager; }
  std::string ScreenName() const { return openScreenParams ? openScreenParams->ScreenName : std::string(); }
  // The screen's canvas group, added when missing.
  Engine::CanvasGroup* CanvasGroup();
  Engine::RectTransform* RectTransform() const;

 protected:
  void OnInitialized() { Initialized.Invoke(); }

  // Not owned; set by Init and cleared by Release.
  ScreenManager* screenManager = nullptr;
  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  OpenScreenParamsPtr openScreenParams;
  float screenWidth = 0;
  float screenHeight = 0;
  // Set at the end of the base Init and independent of the Initialized event.
  bool isInitialized = false;
  bool isActive = false;
};

}  // namespace StageTools::Screens
