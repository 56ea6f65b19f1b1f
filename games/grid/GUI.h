#pragma once
// The in-game screen as the grid model sees it: the working voltage (kV04, kV22 or kV110)
// that new joints and lines take, and the refreshes of the network price, the supplied
// count and the finish button. The model finds it by type, shown or not.
#include <string>

#include "games/grid/Voltage.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Game::Zivur {

class GUI : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> FinishGameBtn;  // shown once every consumer is supplied

  Zivur::Voltage Voltage() const { return workingVoltage; }
  // A level selects itself; a transformer keeps the working level when it is one of its two
  // sides, else selects 22 kV.
  void SwitchVoltage(Zivur::Voltage voltage);

  // The active plan's network price in the "#,##0" format of "cs-CZ".
  void UpdateNetworkPrice();
  // "connected/total" of the active plan's network; the finish button shows when every
  // consumer is supplied.
  void UpdateConnectedAccessPoints();
  const std::string& TotalPriceText() const { return totalPriceText; }
  const std::string& ConnectedAccessPointsText() const { return connectedAccessPointsText; }

  static void DeclareFields(Engine::FieldList& fields);

 private:
  Zivur::Voltage workingVoltage = Zivur::Voltage::kV22;
  std::string totalPriceText;
  std::string connectedAccessPointsText;
};

}  // namespace Game::Zivur
