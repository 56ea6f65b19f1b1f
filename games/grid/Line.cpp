/*
 * Keeps a power line's geometry in its transform and derives length, price and validity from it.
 * Validity is recomputed on start, when the line is re-aimed and when its obstacles change, and
 * the result selects which of two pictures is shown. The length check also reads the supply state
 * of the end nodes.
 */
#include "games/grid/Line.h"

#include <algorithm>

#include "games/grid/GUI.h"
#include "games/grid/GameController.h"
#include "games/grid/GamePlan.h"
#include "games/grid/MouseController.h"
#include "games/grid/Network.h"
#include "games/grid/Node.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/math/VectorMath.h"

namespace Game::Zivur {
namespace {

void Detach(Node* node, const Line* line) {
  // A line still being drawn has no end node.
  if (!node) return;
  auto& list = node->Connections();
  list.erase(std::remove_if(list.begin(), list.end(), [line](const auto& c) { return c.Get() == line; }), list.end());
}

bool Supplied(const Node* node) { return node && node->ConnectedToSource(); }

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::Line, "Line")

void Line::DeclareFields(Engine::FieldList& f) {
  LineObstacleDetector::DeclareFields(f);
  f.Add("Description", &Line::Description);
  f.Add("PricePerKm", &Line::PricePerKm);
  f.Add("Voltage", &Line::Voltage);
  f.Add("MaxLengthKm", &Line::MaxLengthKm);
  f.Add("lineGraphics", &Line::lineGraphics);
  f.Add("invalidLineGraphics", &Line::invalidLineGraphics);
}

void Line::Start() { ValidatePath(); }

void Line::OnPointerDown() {
  if (auto* mouse = GameController::Instance().MouseController.get()) mouse->RecordMouseDown();
}

void Line::OnPointerUpAsButton() {
  const auto* mouse = GameController::Instance().MouseController.get();
  // Ignores a release whose press began on the GUI, and a line that is not finished.
  if (!mouse || mouse->MouseDownOnGui || !EndPoint()) return;
  if (GUI* gui = Engine::FindObjectOfType<GUI>(true)) gui->OpenLineContextMenu(this);
}

float Line::Length() const { return transform().LocalScale().z; }

float Line::LengthKm() const {
  const GamePlan* plan = GamePlan::Active();
  // Without a plan the price is 0 too.
  return plan ? Length() * plan->unitToKm : 0.0f;
}

float Line::Price() const { return static_cast<float>(PricePerKm) * LengthKm(); }

void Line::PointTo(const Engine::Vector3& endPosition) {
  Engine::Transform& t = transform();
  // Scale and rotation are set before validation, which reads the length back from the scale. From
  // (0, 0, 0) to (3, 0, 4) the z scale becomes 5.
  t.SetLocalScale({1.0f, 1.0f, Engine::Distance(t.Position(), endPosition)});
  t.LookAt(endPosition);
  ValidatePath();
}

void Line::UpdateNodePosition(const Node& node) {
  if (&node == StartPoint()) transform().SetPosition(node.transform().Position());
  // Runs for either end: moving the start also changes the length and direction to the end.
  if (const Node* end = EndPoint()) PointTo(end->transform().Position());
}

bool Line::ValidatePath() {
  validPath = ValidateLength() && !InCollisionWithLineObstacle();
  if (lineGraphics) lineGraphics->SetActive(validPath);
  if (invalidLineGraphics) invalidLineGraphics->SetActive(!validPath);
  return validPath;
}

bool Line::ValidateLength() const {
  const float length = LengthKm();
  const Node* start = StartPoint();
  const Node* end = EndPoint();
  const bool startSupplied = Supplied(start), endSupplied = Supplied(end);
  // With both ends supplied the shorter supply distance counts. For 0.25 and 0.5 km and a 0.5 km
  // line the sum is 0.75, so a limit of 1 accepts it and a limit of 0.75 does not.
  if (startSupplied && endSupplied) return std::min(start->LineDistanceKm(), end->LineDistanceKm()) + length < MaxLengthKm;
  if (startSupplied) return start->LineDistanceKm() + length < MaxLengthKm;
  if (endSupplied) return end->LineDistanceKm() + length < MaxLengthKm;
  // With no supplied end, only the line's own length is tested.
  return length < MaxLengthKm;
}

Node* Line::GetNeighbourOf(const Node* node) const {
  if (!node) return nullptr;
  if (node == StartPoint()) return EndPoint();
  if (node == EndPoint()) return StartPoint();
  return nullptr;
}

void Line::Remove() {
  // The nodes and the network drop their entries before the object is destroyed, so none of them
  // still lists a dead line.
  Detach(StartPoint(), this);
  Detach(EndPoint(), this);
  if (Network* network = GamePlan::ActiveNetwork()) network->RemoveLine(this);
  Engine::Destroy(&gameObject());
}

}  // namespace Game::Zivur
