/*
 * Passes the menu's choices to GameController and lays out the title area. The choices arrive as
 * messages, of which "OpenLevel" carries the level id as a string. Update redoes the layout on
 * each call, so it follows a change of the menu's width without a resize event.
 */
#include "games/grid/ZivurMenu.h"

#include <any>

#include "games/grid/GameController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Game::Zivur {
namespace {

constexpr float NarrowWidth = 600.0f;

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::ZivurMenu, "ZivurMenu")

ZivurMenu::ZivurMenu() {
  OnMessage("OpenLevel", [this](const std::any& argument) {
    if (const auto* id = std::any_cast<std::string>(&argument)) OpenLevel(*id);
  });
  OnMessage("HowToPlay", [this](const std::any&) { HowToPlay(); });
  OnMessage("TopScore", [this](const std::any&) { TopScore(); });
}

void ZivurMenu::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("titleBG", &ZivurMenu::titleBG);
  f.Add("title", &ZivurMenu::title);
  f.Add("subTitle", &ZivurMenu::subTitle);
}

void ZivurMenu::OpenLevel(const std::string& gamePlanId) { GameController::Instance().InitGame(gamePlanId); }

void ZivurMenu::HowToPlay() { GameController::Instance().OpenHowToPlay(false); }

// The empty id and zero time stand for no result to record, so the tables are just viewed.
void ZivurMenu::TopScore() { GameController::Instance().OpenTopScore("", 0.0f, 0); }

// The order matters: the background takes its height from the title plus 20 units, and the
// subtitle is then placed by the background's height. The subtitle is optional, while the other
// two are required.
void ZivurMenu::Update() {
  Engine::RectTransform* background = titleBG.Get();
  Engine::RectTransform* titleRect = title.Get();
  const auto* menu = RectTransformOf(*this);
  if (!background || !titleRect || !menu) return;
  const bool narrow = menu->GetRect().Width() < NarrowWidth;
  background->SetOffsetMin({narrow ? -300.0f : 0.0f, background->OffsetMin().y});
  titleRect->SetOffsetMin({narrow ? 310.0f : 10.0f, titleRect->OffsetMin().y});
  background->SetSizeDelta({background->SizeDelta().x, titleRect->GetRect().Height() + 20.0f});
  // With a background 80 high and a subtitle 30 high, y becomes -(80 + 15 + 5) = -100.
  if (Engine::RectTransform* sub = subTitle.Get())
    sub->SetAnchoredPosition(
        {sub->AnchoredPosition().x, -(background->GetRect().Height() + sub->GetRect().Height() * 0.5f + 5.0f)});
}

}  // namespace Game::Zivur
