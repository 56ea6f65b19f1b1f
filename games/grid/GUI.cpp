#include "games/grid/GUI.h"

#include "games/grid/GamePlan.h"
#include "games/grid/Network.h"
#include "platform/engine/ComponentRegistry.h"
#include "stagetools/utils/NumberFormat.h"

namespace Game::Zivur {

PROUD_REGISTER_COMPONENT(Game::Zivur::GUI, "GUI")

void GUI::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("workingVoltage", &GUI::workingVoltage);
  f.Add("FinishGameBtn", &GUI::FinishGameBtn);
}

void GUI::SwitchVoltage(Zivur::Voltage voltage) {
  switch (voltage) {
    case Zivur::Voltage::kV04:
    case Zivur::Voltage::kV22:
    case Zivur::Voltage::kV110:
      workingVoltage = voltage;
      break;
    case Zivur::Voltage::kV04to22:
      if (workingVoltage == Zivur::Voltage::kV110) workingVoltage = Zivur::Voltage::kV22;
      break;
    case Zivur::Voltage::kV22to110:
      if (workingVoltage == Zivur::Voltage::kV04) workingVoltage = Zivur::Voltage::kV22;
      break;
  }
}

void GUI::UpdateNetworkPrice() {
  if (Network* network = GamePlan::ActiveNetwork()) totalPriceText = StageTools::Utils::FormatCsGrouped(network->TotalPrice());
}

void GUI::UpdateConnectedAccessPoints() {
  Network* network = GamePlan::ActiveNetwork();
  if (!network) return;
  connectedAccessPointsText =
      std::to_string(network->ConnectedAccessPoints) + "/" + std::to_string(network->TotalAccessPoints);
  if (FinishGameBtn) FinishGameBtn->SetActive(network->ConnectedAccessPoints >= network->TotalAccessPoints);
}

}  // namespace Game::Zivur
