#pragma once
// The in-game screen: the price, the supplied count, the clock and the finish button, the
// node, line and information panels, and the hidden toggles that hold the working voltage
// (kV04, kV22 or kV110) and the drag mode. The model finds it by type, shown or not.
#include <string>

#include "games/grid/GamePlan.h"
#include "games/grid/Voltage.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Engine {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Game::Zivur {

class ContextMenuLine;
class ContextMenuNode;
class InfoPanel;
class InfoPanelData;
class Line;
class Node;

class GUI : public Engine::Component {
 public:
  GUI();

  Engine::Ref<Engine::ToggleGroup> dragMode;
  Engine::Ref<Engine::Toggle> dragModeLine, dragModeMove;
  Engine::Ref<Engine::ToggleGroup> voltage;
  Engine::Ref<Engine::Toggle> voltage04kV, voltage22kV, voltage110kV;
  Engine::Ref<Engine::Text> ConnectedAccessPoints, TotalPrice, Time;
  Engine::Ref<Engine::GameObject> FinishGameBtn;  // shown once every consumer is supplied
  Engine::Ref<ContextMenuNode> nodeMenu;
  Engine::Ref<ContextMenuLine> lineMenu;
  Engine::Ref<InfoPanel> infoPanel;

  // kV04, else kV22, else kV110, by the toggle that is on.
  Zivur::Voltage Voltage() const;
  // A level selects itself; a transformer keeps the working level when it is one of its two
  // sides, else selects 22 kV.
  void SwitchVoltage(Zivur::Voltage voltage);
  GamePlan::DragMode DragMode() const;
  bool IsDragModeLine() const { return DragMode() == GamePlan::DragMode::LINE; }
  bool IsDragModeMove() const { return DragMode() == GamePlan::DragMode::MOVE; }
  void SwitchDragMode(GamePlan::DragMode mode);
  // The voltage toggles show only in LINE mode.
  void DragModeChangeHandler();

  // Each closes the three panels first.
  void OpenNodeContextMenu(Node* node);
  void OpenLineContextMenu(Line* line);
  void OpenInfoPanel(InfoPanelData* data);
  void CloseMenus();

  // The active plan's network price in the "#,##0" format of "cs-CZ".
  void UpdateNetworkPrice();
  // "connected/total" of the active plan's network; the finish button shows when every
  // consumer is supplied.
  void UpdateConnectedAccessPoints();
  const std::string& TotalPriceText() const { return totalPriceText; }
  const std::string& ConnectedAccessPointsText() const { return connectedAccessPointsText; }

  void HowToPlayBtnHandler();
  void FinishGameBtnHandler();
  // Shrinks the drag-mode and voltage toggles to nothing: they only hold state.
  void HideNetworkControllers();

  void Start() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  std::string totalPriceText;
  std::string connectedAccessPointsText;
};

}  // namespace Game::Zivur
