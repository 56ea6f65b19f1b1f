/*
 * Fits the how-to-play cells to the viewport on every frame and leaves the screen on a "Close"
 * message or the back action. Both ways out normally open the menu through the game controller.
 */
#include "games/grid/HowToPlay.h"

#include "games/grid/GameController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Game::Zivur {
namespace {

constexpr float TwoColumnsWidth = 1024.0f;
constexpr float ReferenceWidth = 480.0f;

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::HowToPlay, "HowToPlay")

HowToPlay::HowToPlay() {
  OnMessage("Close", [this](const std::any&) { Close(); });
}

void HowToPlay::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("ViewPort", &HowToPlay::ViewPort);
  f.Add("Content", &HowToPlay::Content);
  f.Add("Grid", &HowToPlay::Grid);
  f.Add("PopupMode", &HowToPlay::PopupMode);
}

void HowToPlay::Update() {
  Engine::RectTransform* viewport = ViewPort.Get();
  Engine::RectTransform* content = Content.Get();
  Engine::GridLayoutGroup* grid = Grid.Get();
  if (!viewport || !content || !grid) return;
  const float width = viewport->GetRect().Width();
  const float cell = grid->CellSize().y;
  // Content height follows the number of rows: with cells 200 high, two columns need 200 + 100 =
  // 300 and one column needs 400 + 200 = 600.
  if (width >= TwoColumnsWidth) {
    grid->SetConstraintCount(2);
    content->SetSizeDelta({width, cell + 100.0f});
  } else {
    grid->SetConstraintCount(1);
    content->SetSizeDelta({width, 2.0f * cell + 200.0f});
  }
  // Only shrinks, never enlarges: a width of 360 gives a scale of 0.75.
  content->SetLocalScale(Engine::Vector3(width < ReferenceWidth ? width / ReferenceWidth : 1.0f));
}

void HowToPlay::Close() {
  if (PopupMode) gameObject().SetActive(false);
  else GameController::Instance().OpenMenu();
}

bool HowToPlay::Back() {
  GameController::Instance().OpenMenu();
  return false;
}

}  // namespace Game::Zivur
