/*
 * Runs one board from Init to Release and turns pointer input into nodes and lines. Init makes the
 * network and looks up the template factory, so it must come before drawing or placing.
 * StartDrawLine pauses the camera input and keeps the new line in LineBeingDrawn; EndDrawLine
 * hands that line to the network, while CancelDrawLine removes it, and both resume the camera.
 * Pointer positions reach the board through MouseHitPoint, which casts a ray onto the base plane.
 */
#include "games/grid/GamePlan.h"

#include "games/grid/GUI.h"
#include "games/grid/GameLookup.h"
#include "games/grid/GameController.h"
#include "games/grid/GameZivurCamera.h"
#include "games/grid/Line.h"
#include "games/grid/MouseController.h"
#include "games/grid/Network.h"
#include "games/grid/Node.h"
#include "games/grid/TemplateFactory.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Game::Zivur {
namespace {

// The active plan of one world.
struct ActiveGamePlan {
  Engine::Ref<GamePlan> plan;
};

constexpr float CameraStartPosition = 10000.0f;
// Tutorial step that EndDrawLine reports.
constexpr int StepLineCompleted = 1;

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::GamePlan, "GamePlan")

GamePlan::GamePlan() : BasePlane(Engine::Vector3(0.0f, 0.0f, -1.0f), 0.0f) {}
// Defined here because the header only forward-declares Network, and the unique_ptr needs the
// complete type to destroy it.
GamePlan::~GamePlan() = default;

void GamePlan::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("gamePlanId", &GamePlan::gamePlanId);
  f.Add("minCameraDistance", &GamePlan::minCameraDistance);
  f.Add("topStripOffset", &GamePlan::topStripOffset);
  f.Add("unitToKm", &GamePlan::unitToKm);
  f.Add("tutorial", &GamePlan::tutorial);
}

GamePlan* GamePlan::Active() { return Engine::World::Current().Subsystem<ActiveGamePlan>().plan.Get(); }

void GamePlan::SetActive(GamePlan* plan) { Engine::World::Current().Subsystem<ActiveGamePlan>().plan = plan; }

Network* GamePlan::ActiveNetwork() {
  GamePlan* plan = Active();
  return plan ? plan->Network() : nullptr;
}

void GamePlan::SetNetwork(std::unique_ptr<Zivur::Network> value) { network = std::move(value); }

void GamePlan::Init() {
  SetBoardCameraActive(true);
  // Set before the network loads, so code reached from LoadGamePlan() that asks for the active
  // plan gets this board.
  SetActive(this);
  gameObject().SetActive(true);
  DrawingLine = false;
  LineBeingDrawn = nullptr;
  // Assigned before loading, so ActiveNetwork() already returns the new network during
  // LoadGamePlan(). A network from an earlier round is destroyed here.
  network = std::make_unique<Zivur::Network>();
  network->LoadGamePlan();
  network->OpenSourceContextMenu();
  templateFactory = Engine::FindObjectOfType<Zivur::TemplateFactory>(true);
  // Passes the board's corners and canvas to the camera, so it comes before CalibrateBounds().
  CalibrateCamera();
  if (GameZivurCamera* camera = GameZivurCamera::Instance()) {
    camera->CalibrateBounds();
    camera->SetPosition({CameraStartPosition, CameraStartPosition});
  }
}

void GamePlan::Release() {
  // An unfinished line goes first, while the network and the board are still in place.
  if (DrawingLine) CancelDrawLine();
  if (network) network->CleanUp();
  // Leaves the active plan alone if another board has taken over.
  if (Active() == this) SetActive(nullptr);
  gameObject().SetActive(false);
  if (GameZivurCamera* camera = GameZivurCamera::Instance()) {
    camera->ResetBounds();
    camera->ResetPosition();
    // Has to follow CancelDrawLine, which switches the camera input back on.
    camera->SetActive(false);
  }
}

bool GamePlan::Back() {
  GameController::Instance().OpenMenu();
  return false;
}

void GamePlan::CalibrateCamera() {
  GameZivurCamera* camera = GameZivurCamera::Instance();
  if (!camera) return;
  camera->SetTopOffset(topStripOffset);
  // Stays null when there is no screen or the screen has no canvas, and is passed on that way.
  Engine::Canvas* canvas = nullptr;
  if (const GUI* gui = GameScreen())
    if (Engine::Canvas* own = Engine::Canvas::Of(gui->gameObject())) canvas = own->RootCanvas();
  camera->SetCalibrationBounds(minCameraDistance, MinPos(), MaxPos(), canvas);
}

// A board at (100, 50) with a box of 400 by 200 runs from (-100, -50) to (300, 150). Without a box
// collider both corners fall on the position itself.
Engine::Vector2 GamePlan::MinPos() const {
  const Engine::Vector3 p = transform().Position();
  const auto* box = GetComponent<Engine::BoxCollider>();
  const Engine::Vector3 half = box ? box->Size() * 0.5f : Engine::Vector3(0.0f);
  return {p.x - half.x, p.y - half.y};
}

Engine::Vector2 GamePlan::MaxPos() const {
  const Engine::Vector3 p = transform().Position();
  const auto* box = GetComponent<Engine::BoxCollider>();
  const Engine::Vector3 half = box ? box->Size() * 0.5f : Engine::Vector3(0.0f);
  return {p.x + half.x, p.y + half.y};
}

// The edges count as inside, and z is ignored.
bool GamePlan::Contains(const Engine::Vector3& point) const {
  const Engine::Vector2 lo = MinPos(), hi = MaxPos();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
}

void GamePlan::StartDrawLine(Node* startNode) {
  if (!startNode || !templateFactory) return;
  if (GUI* gui = GameScreen()) gui->SwitchVoltage(startNode->Voltage);
  SetBoardCameraActive(false);
  // Set before the spawn, so a failed spawn can go through CancelDrawLine, which resets the flag
  // and resumes the camera.
  DrawingLine = true;
  Line* line = templateFactory->SpawnLineAt(startNode->transform().Position());
  LineBeingDrawn = line;
  if (!line) {
    CancelDrawLine();
    return;
  }
  line->SetStartPoint(startNode);
  // Aims the loose end at the pointer at once, before any further movement.
  line->PointTo(CurrentMouseHitPoint());
}

void GamePlan::EndDrawLine(Node* endNode) {
  Line* line = LineBeingDrawn.Get();
  if (line && network) {
    network->AddLine(line);
    if (endNode) {
      line->PointTo(endNode->transform().Position());
      line->SetEndPoint(endNode);
      // Both ends must list the line, because ComputeConnections travels from node to node through
      // Connections().
      if (Node* start = line->StartPoint()) start->Connections().emplace_back(line);
      endNode->Connections().emplace_back(line);
      network->AddNode(endNode);
      // For a consumer the menu opens on the node at the line's other end, otherwise on the end
      // node itself.
      Node* menuNode = endNode->AccessPoint ? line->GetNeighbourOf(endNode) : endNode;
      if (menuNode) menuNode->OpenContextMenu();
    }
  }
  DrawingLine = false;
  LineBeingDrawn = nullptr;
  SetBoardCameraActive(true);
  GameController::Instance().TriggerTutorialStep(StepLineCompleted);
}

void GamePlan::CancelDrawLine() {
  // Cleared before Remove(), so code that runs during the removal sees no drawing in progress. The
  // reference is dropped only afterwards, as it is needed to reach the line.
  DrawingLine = false;
  if (Line* line = LineBeingDrawn.Get()) line->Remove();
  LineBeingDrawn = nullptr;
  SetBoardCameraActive(true);
}

// Uses the active plan's plane even when called on another board, and its own only when none is
// active. Without a main camera the result is the origin.
Engine::Vector3 GamePlan::MouseHitPoint(const Engine::Vector3& mousePosition) const {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return Engine::Vector3(0.0f);
  const Engine::Ray ray = camera->ScreenPointToRay(mousePosition);
  const GamePlan* plan = Active();
  float enter = 0.0f;
  (plan ? plan : this)->BasePlane.Raycast(ray, enter);
  // A ray from (3, 4, -10) along (0, 0, 1) meets the plane after 10 units, at (3, 4, 0).
  return ray.Origin() + ray.Direction() * enter;
}

Engine::Vector3 GamePlan::CurrentMouseHitPoint() const {
  return MouseHitPoint(Engine::Vector3(Engine::Input::MousePosition(), 0.0f));
}

void GamePlan::OnPointerDown() {
  if (auto* mouse = GameController::Instance().MouseController.get()) mouse->RecordMouseDown();
}

void GamePlan::OnPointerUp() {
  const auto* mouse = GameController::Instance().MouseController.get();
  GUI* gui = GameScreen();
  // Only a still click in LINE mode that began on the board counts, so drags and presses on the
  // interface place nothing.
  if (!mouse || !gui || !network || mouse->MouseDownOnGui || !gui->IsDragModeLine() || !mouse->IsStillClick()) return;
  // While a node menu is open, a tap only closes it; the next tap places a transformer.
  if (network->IsAnyNodeContextMenuOpened()) {
    network->CloseAllNodeContextMenus();
    return;
  }
  if (!templateFactory) return;
  if (Node* transformator = templateFactory->SpawnTransformatorAt(CurrentMouseHitPoint())) network->AddNode(transformator);
}

void GamePlan::Update() {
  // Cancelling also resumes the camera input that StartDrawLine paused.
  if (DrawingLine && Engine::Input::TouchCount() > 1) CancelDrawLine();
}

}  // namespace Game::Zivur
