/*
 * Polls a rectangle's size each frame and passes changes on through a callback.
 * GamePlanResizeHandler installs that callback on the listener beside it, and forwards each change
 * to the board camera and the tutorial.
 */
#include "games/grid/ResizeListener.h"

#include "games/grid/GameController.h"
#include "games/grid/GamePlan.h"
#include "games/grid/Tutorial.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Game::Zivur {

PROUD_REGISTER_COMPONENT(Game::Zivur::ResizeListener, "ResizeListener")
PROUD_REGISTER_COMPONENT(Game::Zivur::GamePlanResizeHandler, "GamePlanResizeHandler")

void ResizeListener::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("referenceTransform", &ResizeListener::referenceTransform);
}

Engine::Vector2 ResizeListener::Size() const {
  const Engine::RectTransform* rect = referenceTransform.Get();
  return rect ? rect->GetRect().Size() : Engine::Vector2(0.0f);
}

// The starting size is the baseline, so the handler is not called for it.
void ResizeListener::Start() { oldSize = Size(); }

void ResizeListener::Update() {
  const Engine::Vector2 size = Size();
  if (size == oldSize) return;
  if (resizeHandler) resizeHandler(size);
  // Stored even without a handler, so a change that happened before one was set is not reported
  // later.
  oldSize = size;
}

void GamePlanResizeHandler::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

void GamePlanResizeHandler::Start() {
  // The callback captures this handler, which therefore has to outlive the listener's use of it.
  if (auto* listener = GetComponent<ResizeListener>()) listener->setResizeHandler([this](Engine::Vector2 size) { OnResize(size); });
}

void GamePlanResizeHandler::OnResize(Engine::Vector2 size) {
  if (GamePlan* plan = GamePlan::Active()) plan->CalibrateCamera();
  Tutorial* tutorial = GameController::Instance().tutorial.Get();
  if (tutorial && tutorial->IsActiveAndEnabled()) tutorial->OnResize(size);
}

}  // namespace Game::Zivur
