// The pointer side of a node: presses, drags and taps on the node and its own menu.
#include "games/grid/GUI.h"
#include "games/grid/GameLookup.h"
#include "games/grid/GameController.h"
#include "games/grid/GamePlan.h"
#include "games/grid/GameZivurCamera.h"
#include "games/grid/Line.h"
#include "games/grid/MouseController.h"
#include "games/grid/Network.h"
#include "games/grid/Node.h"
#include "games/grid/NodeContextMenu.h"
#include "games/grid/TemplateFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"

namespace Game::Zivur {
namespace {

const Engine::Vector3 MobileColliderSize{1.7f, 1.7f, 1.0f};

}  // namespace

// On mobile the authored collider size is replaced; a node without a box collider keeps what it
// has.
void Node::Start() {
  if (!Engine::Application::IsMobilePlatform()) return;
  if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetSize(MobileColliderSize);
}

void Node::DrawLine(std::optional<Zivur::Voltage> voltage) {
  GamePlan* plan = GamePlan::Active();
  if (!plan) return;
  if (voltage)
    if (GUI* gui = GameScreen()) gui->SwitchVoltage(*voltage);
  // While a line is being drawn, a call only re-aims it; a new line is started only when none is
  // in progress.
  if (plan->DrawingLine) {
    if (Line* line = plan->LineBeingDrawn.Get()) {
      const Node* target = plan->ActiveTargetNode.Get();
      // Over a node the line snaps to that node's position instead of following the pointer
      // exactly.
      line->PointTo(target ? target->transform().Position() : plan->CurrentMouseHitPoint());
    }
    return;
  }
  if (!AcceptsAnotherLine()) return;
  // Hidden, not closed, so the menu still counts as open; the close in EndDrawLine also restores
  // its size.
  if (NodeContextMenu* menu = contextMenu.Get()) menu->Hide();
  plan->StartDrawLine(this);
}

void Node::EndDrawLine() {
  GamePlan* plan = GamePlan::Active();
  if (!plan || !plan->DrawingLine) return;
  CloseContextMenu();
  Line* line = plan->LineBeingDrawn.Get();
  Node* target = plan->ActiveTargetNode.Get();
  if (line && line->ValidPath()) {
    // With no node under the pointer a new joint is made, but only once the path is known to be
    // valid, so a rejected line leaves no stray joint.
    if (!target) {
      // A joint only on the board itself: a release beyond its edge places nothing.
      const Engine::Vector3 point = plan->CurrentMouseHitPoint();
      Node* joint = plan->Contains(point) && plan->TemplateFactory() ? plan->TemplateFactory()->SpawnNodeAt(point) : nullptr;
      if (joint) {
        plan->EndDrawLine(joint);
        return;
      }
    } else if (target != this && target->IsValidTarget(*line) && !Network::ConnectionExists(this, target)) {
      plan->EndDrawLine(target);
      return;
    }
  }
  // Reached by each refused ending: an invalid path, a point off the board, no joint spawned, the
  // starting node itself, an unsuitable target or a pair already joined.
  plan->CancelDrawLine();
}

void Node::OpenContextMenu() {
  // Closes this node's own menu too, so it has to come before the opening.
  if (Network* network = GamePlan::ActiveNetwork()) network->CloseAllNodeContextMenus();
  if (NodeContextMenu* menu = contextMenu.Get()) menu->Open();
  else if (GUI* gui = GameScreen()) gui->OpenNodeContextMenu(this);
}

void Node::CloseContextMenu() {
  if (NodeContextMenu* menu = contextMenu.Get()) menu->Close();
}

void Node::ToggleContextMenu() {
  if (IsContextMenuOpened()) CloseContextMenu();
  else OpenContextMenu();
}

// A node without its own menu is never reported open here, so a toggle on it always takes the
// opening branch and asks the screen for its panel.
bool Node::IsContextMenuOpened() const { return contextMenu && contextMenu->IsOpened(); }

void Node::OnPointerDown() {
  if (auto* mouse = GameController::Instance().MouseController.get()) mouse->RecordMouseDown();
  SetBoardCameraActive(false);
  // A move that ends with an invalid line returns the node to this point.
  nodeOriginalPosition = transform().Position();
}

void Node::OnPointerDrag() {
  if (PressBeganOnGui() || PressTracker()->IsStillClick() || !Moveable) return;
  if (GUI* gui = GameScreen()) gui->SwitchDragMode(GamePlan::DragMode::MOVE);
  // The drag only raises the flag; Update does the moving, and keeps doing so until the release
  // clears it.
  moving = true;
}

void Node::Update() {
  GamePlan* plan = GamePlan::Active();
  if (!moving || !plan) return;
  transform().SetPosition(plan->CurrentMouseHitPoint());
  for (const auto& line : connections)
    if (line) line->UpdateNodePosition(*this);
  if (GUI* gui = GameScreen()) gui->UpdateNetworkPrice();
}

void Node::OnPointerUp() {
  // Comes before the early return, so a press that began on the GUI cannot leave the camera
  // disabled.
  SetBoardCameraActive(true);
  if (PressBeganOnGui()) return;
  GUI* gui = GameScreen();
  // A node dragged away and brought back is within the tolerance again, but moving is still set,
  // so the release counts as the end of a move and not as a tap.
  if (PressTracker()->IsStillClick() && !moving) {
    // A line drawn out and brought back to its node ends nowhere.
    if (GamePlan* plan = GamePlan::Active(); plan && plan->DrawingLine) plan->CancelDrawLine();
    ToggleContextMenu();
  } else if (gui && !gui->IsDragModeMove()) {
    EndDrawLine();
  } else if (Moveable) {
    // Cleared before a possible reset, or the next Update would pull the node back under the
    // pointer.
    moving = false;
    if (!ValidatePathsOfConnections()) ResetToOriginalPosition();
  }
}

void Node::OnPointerOver() {
  if (GamePlan* plan = GamePlan::Active()) plan->ActiveTargetNode = this;
}

void Node::OnPointerExit() {
  GamePlan* plan = GamePlan::Active();
  // When the pointer passes straight to another node, that node may already be the target;
  // clearing it unconditionally would lose it.
  if (plan && plan->ActiveTargetNode.Get() == this) plan->ActiveTargetNode = nullptr;
}

}  // namespace Game::Zivur
