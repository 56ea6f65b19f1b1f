#pragma once
// A world with a 1000x800 screen and helpers to build UI trees in it.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

namespace UITests {

class UITest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    Engine::PlatformConfig config;
    config.screenWidth = 1000;
    config.screenHeight = 800;
    MakeWorld(config);
  }

  // An object with a RectTransform under parent (a root when none).
  static Engine::RectTransform* MakeRect(const std::string& name, Engine::RectTransform* parent = nullptr,
                                         Engine::Vector2 anchorMin = {0.5f, 0.5f},
                                         Engine::Vector2 anchorMax = {0.5f, 0.5f}, Engine::Vector2 pivot = {0.5f, 0.5f},
                                         Engine::Vector2 anchoredPosition = {0, 0},
                                         Engine::Vector2 sizeDelta = {100, 100}) {
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(&object->transform());
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(anchoredPosition);
    rect->SetSizeDelta(sizeDelta);
    return rect;
  }

  // A screen-overlay canvas covering the screen.
  static Engine::RectTransform* MakeCanvas(const std::string& name = "Canvas") {
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
    object->AddComponent<Engine::Canvas>();
    return static_cast<Engine::RectTransform*>(&object->transform());
  }

  // A child that stretches over the whole parent.
  static Engine::RectTransform* MakeStretched(const std::string& name, Engine::RectTransform* parent) {
    return MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  }

  Engine::InputDevice& Input() { return world->input(); }
};

}  // namespace UITests
