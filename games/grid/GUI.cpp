/*
 * Ties the screen's toggles, panels and texts to the active network and the game controller.
 * Messages registered in the constructor run the button handlers, Start prepares the panels and
 * Update rewrites the clock. The toggles are the only store of the working voltage and drag mode:
 * Voltage and DragMode read them back, while SwitchVoltage and SwitchDragMode set them through
 * TurnOn. The Open methods all pass through CloseMenus, so one panel replaces another.
 */
#include "games/grid/GUI.h"
#include "games/grid/GameLookup.h"

#include <initializer_list>

#include "games/grid/GameController.h"
#include "games/grid/GamePanels.h"
#include "games/grid/Network.h"
#include "games/grid/Tutorial.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "stagetools/utils/NumberFormat.h"

namespace Game::Zivur {
namespace {

// Step numbers as the tutorial overlay counts them: the first is reported by OpenInfoPanel, the
// second must have been triggered before that.
constexpr int StepInfoPanelOpened = 5;
constexpr int StepInfoPanelAfter = 4;

// A toggle that is not assigned counts as off, so Voltage() and DragMode() fall through to their
// last choice.
bool IsOn(const Engine::Ref<Engine::Toggle>& toggle) { return toggle && toggle->IsOn(); }

// Turns `on` on and every other toggle of its group off, whether or not the group is live.
void TurnOn(const Engine::Ref<Engine::Toggle>& on, std::initializer_list<const Engine::Ref<Engine::Toggle>*> others) {
  if (on) on->SetIsOn(true);
  // `on` may itself stand in the list and is skipped by the comparison, so callers can pass the
  // whole group.
  for (const auto* other : others)
    if (*other && other->Get() != on.Get()) (*other)->SetIsOn(false);
}

// Scales to zero instead of deactivating, so the object stays active while nothing of it can be
// seen.
void Shrink(Engine::Component* component) {
  if (component) component->transform().SetLocalScale(Engine::Vector3(0.0f));
}

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::GUI, "GUI")

GUI::GUI() {
  OnMessage("HowToPlayBtnHandler", [this](const std::any&) { HowToPlayBtnHandler(); });
  OnMessage("FinishGameBtnHandler", [this](const std::any&) { FinishGameBtnHandler(); });
  OnMessage("DragModeChangeHandler", [this](const std::any&) { DragModeChangeHandler(); });
}

void GUI::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("dragMode", &GUI::dragMode);
  f.Add("dragModeLine", &GUI::dragModeLine);
  f.Add("dragModeMove", &GUI::dragModeMove);
  f.Add("voltage", &GUI::voltage);
  f.Add("voltage04kV", &GUI::voltage04kV);
  f.Add("voltage22kV", &GUI::voltage22kV);
  f.Add("voltage110kV", &GUI::voltage110kV);
  f.Add("ConnectedAccessPoints", &GUI::ConnectedAccessPoints);
  f.Add("TotalPrice", &GUI::TotalPrice);
  f.Add("Time", &GUI::Time);
  f.Add("FinishGameBtn", &GUI::FinishGameBtn);
  f.Add("nodeMenu", &GUI::nodeMenu);
  f.Add("lineMenu", &GUI::lineMenu);
  f.Add("infoPanel", &GUI::infoPanel);
}

void GUI::Start() {
  // References already set are kept. The search includes inactive objects, as a panel may be
  // hidden from the outset.
  if (!nodeMenu) nodeMenu = Engine::FindObjectOfType<ContextMenuNode>(true);
  if (!lineMenu) lineMenu = Engine::FindObjectOfType<ContextMenuLine>(true);
  if (!infoPanel) infoPanel = Engine::FindObjectOfType<InfoPanel>(true);
  // Has to follow the searches above, or a panel found there would stay open.
  CloseMenus();
  HideNetworkControllers();
}

void GUI::Update() { SetText(Time, StageTools::Utils::FormatMinutesSeconds(GameController::Instance().GameTimeMs())); }

// With no toggle on, the answer is kV110; with several on, the lowest level wins.
Zivur::Voltage GUI::Voltage() const {
  if (IsOn(voltage04kV)) return Zivur::Voltage::kV04;
  if (IsOn(voltage22kV)) return Zivur::Voltage::kV22;
  return Zivur::Voltage::kV110;
}

void GUI::SwitchVoltage(Zivur::Voltage value) {
  const Zivur::Voltage working = Voltage();
  // Starts from the working level, so a transformer that fits it leaves the selection as it was.
  Zivur::Voltage selected = working;
  switch (value) {
    case Zivur::Voltage::kV04:
    case Zivur::Voltage::kV22:
    case Zivur::Voltage::kV110:
      selected = value;
      break;
    // With kV110 working, a kV04to22 transformer selects kV22; with kV04 or kV22 working, nothing
    // changes.
    case Zivur::Voltage::kV04to22:
      if (working == Zivur::Voltage::kV110) selected = Zivur::Voltage::kV22;
      break;
    case Zivur::Voltage::kV22to110:
      if (working == Zivur::Voltage::kV04) selected = Zivur::Voltage::kV22;
      break;
  }
  const Engine::Ref<Engine::Toggle>& on = selected == Zivur::Voltage::kV04   ? voltage04kV
                                          : selected == Zivur::Voltage::kV22 ? voltage22kV
                                                                             : voltage110kV;
  TurnOn(on, {&voltage04kV, &voltage22kV, &voltage110kV});
}

// Anything but an active line toggle means MOVE, including a toggle that is missing.
GamePlan::DragMode GUI::DragMode() const {
  return IsOn(dragModeLine) ? GamePlan::DragMode::LINE : GamePlan::DragMode::MOVE;
}

void GUI::SwitchDragMode(GamePlan::DragMode mode) {
  TurnOn(mode == GamePlan::DragMode::LINE ? dragModeLine : dragModeMove, {&dragModeLine, &dragModeMove});
}

void GUI::DragModeChangeHandler() {
  if (voltage) voltage->gameObject().SetActive(IsDragModeLine());
}

void GUI::HideNetworkControllers() {
  Shrink(dragMode.Get());
  Shrink(voltage.Get());
}

void GUI::CloseMenus() {
  if (nodeMenu) nodeMenu->gameObject().SetActive(false);
  if (lineMenu) lineMenu->gameObject().SetActive(false);
  if (infoPanel) infoPanel->gameObject().SetActive(false);
}

// Closing comes before the check, so a null node still closes whatever was open. The node is set
// before the panel is activated, so the panel never appears with the previous node's texts.
void GUI::OpenNodeContextMenu(Node* node) {
  CloseMenus();
  if (!nodeMenu || !node) return;
  nodeMenu->SetNode(node);
  nodeMenu->gameObject().SetActive(true);
}

void GUI::OpenLineContextMenu(Line* line) {
  CloseMenus();
  if (!lineMenu || !line) return;
  lineMenu->SetLine(line);
  lineMenu->gameObject().SetActive(true);
}

void GUI::OpenInfoPanel(InfoPanelData* data) {
  CloseMenus();
  if (infoPanel && data) {
    infoPanel->SetInfoPanelData(data);
    infoPanel->gameObject().SetActive(true);
  }
  GameController& controller = GameController::Instance();
  // The step counts only once step 4 has been triggered; opening a panel earlier in the tutorial
  // reports nothing.
  if (controller.tutorial && controller.tutorial->IsStepTriggered(StepInfoPanelAfter))
    controller.TriggerTutorialStep(StepInfoPanelOpened);
}

// Without an active network the last text stays. The string is also kept in totalPriceText, so
// TotalPriceText() works even when no text element is assigned.
void GUI::UpdateNetworkPrice() {
  Network* network = GamePlan::ActiveNetwork();
  if (!network) return;
  totalPriceText = StageTools::Utils::FormatCsGrouped(network->TotalPrice());
  SetText(TotalPrice, totalPriceText);
}

void GUI::UpdateConnectedAccessPoints() {
  Network* network = GamePlan::ActiveNetwork();
  if (!network) return;
  connectedAccessPointsText =
      std::to_string(network->ConnectedAccessPoints) + "/" + std::to_string(network->TotalAccessPoints);
  SetText(ConnectedAccessPoints, connectedAccessPointsText);
  // With 3 of 5 supplied the button is hidden, with 5 of 5 it shows. It is hidden again if a later
  // change cuts a consumer off and this method runs.
  if (FinishGameBtn) FinishGameBtn->SetActive(network->ConnectedAccessPoints >= network->TotalAccessPoints);
}

void GUI::HowToPlayBtnHandler() { GameController::Instance().OpenHowToPlay(true); }

// Does nothing unless there is both an active plan and its network.
void GUI::FinishGameBtnHandler() {
  GameController& controller = GameController::Instance();
  GamePlan* plan = controller.activeGamePlan.Get();
  Network* network = plan ? plan->Network() : nullptr;
  if (!plan || !network) return;
  // Price and time are read once, so the log line and the score screen get the same values
  // although the clock may still be running.
  const float price = network->TotalPrice();
  const std::int64_t time = controller.GameTimeMs();
  Engine::Log::Info("Level finished: " + plan->gamePlanId + "; price " + StageTools::Utils::FormatCsGrouped(price) +
                    "; time " + StageTools::Utils::FormatMinutesSeconds(time));
  controller.OpenTopScore(plan->gamePlanId, price, time);
}

}  // namespace Game::Zivur
