/*
 * Shows the tutorial panels one at a time and remembers in stepsTriggered which steps have had
 * their turn. TriggerStep ignores a step that is out of range or already shown, so repeated
 * reports do no harm until Reset clears the memory. A panel is closed through the "CloseStep"
 * message, and closing step 3 leads on to step 4 by way of GameController.
 */
#include "games/grid/Tutorial.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <string>

#include "games/grid/GUI.h"
#include "games/grid/GameController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

namespace Game::Zivur {
namespace {

// Below either of these sizes OnResize starts to shrink the overlay.
constexpr float ReferenceWidth = 360.0f, ReferenceHeight = 410.0f;
constexpr int StepAfterConsumer22kV = 3;
constexpr int StepInfoPanels = 4;

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::Tutorial, "Tutorial")

Tutorial::Tutorial() {
  // The step number arrives as text. An argument of another type is ignored, and text that is no
  // number counts as step 0, which just hides the panels.
  OnMessage("CloseStep", [this](const std::any& argument) {
    if (const auto* text = std::any_cast<std::string>(&argument)) CloseStep(std::atoi(text->c_str()));
  });
}

void Tutorial::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("TutorialSteps", &Tutorial::TutorialSteps);
}

void Tutorial::Reset() {
  CloseAllSteps();
  stepsTriggered.assign(TutorialSteps.size(), false);
}

// Without a GUI the overlay is still activated but keeps its present scale.
void Tutorial::Init() {
  gameObject().SetActive(true);
  const GUI* gui = Engine::FindObjectOfType<GUI>();
  const Engine::RectTransform* screen = gui ? Engine::RectTransformOf(*gui) : nullptr;
  if (screen) OnResize(screen->GetRect().Size());
}

void Tutorial::TriggerStep(int step) {
  if (step < 0 || static_cast<std::size_t>(step) >= TutorialSteps.size() || IsStepTriggered(step)) return;
  // Covers panels added to TutorialSteps after the last Reset; the write below would otherwise run
  // past the end.
  if (stepsTriggered.size() < TutorialSteps.size()) stepsTriggered.resize(TutorialSteps.size(), false);
  CloseAllSteps();
  if (TutorialSteps[static_cast<std::size_t>(step)]) TutorialSteps[static_cast<std::size_t>(step)]->SetActive(true);
  stepsTriggered[static_cast<std::size_t>(step)] = true;
}

bool Tutorial::IsStepTriggered(int step) const {
  return step >= 0 && static_cast<std::size_t>(step) < stepsTriggered.size() && stepsTriggered[static_cast<std::size_t>(step)];
}

// Hiding comes first, since a panel shown in answer to step 4 would otherwise be hidden at once.
void Tutorial::CloseStep(int step) {
  CloseAllSteps();
  if (step == StepAfterConsumer22kV) GameController::Instance().TriggerTutorialStep(StepInfoPanels);
}

void Tutorial::CloseAllSteps() {
  for (const auto& panel : TutorialSteps)
    if (panel) panel->SetActive(false);
}

void Tutorial::OnResize(Engine::Vector2 size) {
  char text[64];
  std::snprintf(text, sizeof text, "On Resize (%.1f, %.1f)", static_cast<double>(size.x), static_cast<double>(size.y));
  Engine::Log::Info(text);
  // The tighter direction decides: 720 x 205 gives min(2, 0.5) = 0.5. A larger screen never
  // enlarges the overlay.
  const float scale =
      size.x < ReferenceWidth || size.y < ReferenceHeight ? std::min(size.x / ReferenceWidth, size.y / ReferenceHeight) : 1.0f;
  transform().SetLocalScale(Engine::Vector3(scale));
}

}  // namespace Game::Zivur
