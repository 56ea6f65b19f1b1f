/*
 * Turns pointer events on a node's menu options into actions on that node. Start finds the node
 * once, and the handlers do nothing to it when there is none. Delete and switch act through the
 * base class's tap handler, which calls Tapped; draw-line leaves taps empty and works through drag
 * and release instead.
 */
#include "games/grid/ContextOption.h"

#include "games/grid/GUI.h"
#include "games/grid/GameLookup.h"
#include "games/grid/GameController.h"
#include "games/grid/GamePlan.h"
#include "games/grid/GameZivurCamera.h"
#include "games/grid/MouseController.h"
#include "games/grid/Node.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Game::Zivur {
namespace {

// The pointer left the still-click tolerance and the press began on the board.
bool DraggedOnBoard() { return !PressBeganOnGui() && !PressTracker()->IsStillClick(); }

}  // namespace

// ContextOption itself is not registered: its pure virtual Tapped makes it abstract.
PROUD_REGISTER_COMPONENT(Game::Zivur::ContextOptionDrawLine, "ContextOptionDrawLine")
PROUD_REGISTER_COMPONENT(Game::Zivur::ContextOptionDeleteNode, "ContextOptionDeleteNode")
PROUD_REGISTER_COMPONENT(Game::Zivur::ContextOptionSwitchToTransformator, "ContextOptionSwitchToTransformator")

void ContextOption::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }
void ContextOptionDrawLine::DeclareFields(Engine::FieldList& f) {
  ContextOption::DeclareFields(f);
  f.Add("voltage", &ContextOptionDrawLine::voltage);
}
void ContextOptionDeleteNode::DeclareFields(Engine::FieldList& f) { ContextOption::DeclareFields(f); }
void ContextOptionSwitchToTransformator::DeclareFields(Engine::FieldList& f) { ContextOption::DeclareFields(f); }

void ContextOption::Start() { node = gameObject().GetComponentInParent<Zivur::Node>(true); }

void ContextOption::OnPointerDown() {
  if (Zivur::Node* target = node.Get()) target->OnPointerDown();
}

void ContextOption::OnPointerUp() { SetBoardCameraActive(true); }

// A press that began on the GUI is ignored even if it is released over the option. Tapped takes a
// reference, so the null check has to come first.
void ContextOption::OnPointerUpAsButton() {
  Zivur::Node* target = node.Get();
  if (target && !PressBeganOnGui()) Tapped(*target);
}

void ContextOptionDrawLine::OnPointerDrag() {
  Zivur::Node* target = Node();
  if (!target || !DraggedOnBoard()) return;
  // The drag mode is set before the line is drawn. If no GUI is found, only the mode switch is
  // skipped.
  if (GUI* gui = Engine::FindObjectOfType<GUI>(true)) gui->SwitchDragMode(GamePlan::DragMode::LINE);
  target->DrawLine(voltage);
}

void ContextOptionDrawLine::OnPointerUp() {
  // This override replaces the base handler, so it has to turn the board camera back on itself,
  // whatever happens to the line.
  SetBoardCameraActive(true);
  Zivur::Node* target = Node();
  if (target && DraggedOnBoard()) target->EndDrawLine();
  else if (GamePlan* plan = GamePlan::Active(); plan && plan->DrawingLine) plan->CancelDrawLine();
}

void ContextOptionDeleteNode::Tapped(Zivur::Node& target) { target.Remove(); }

void ContextOptionSwitchToTransformator::Tapped(Zivur::Node& target) { target.ReplaceWithTransformator(); }

}  // namespace Game::Zivur
