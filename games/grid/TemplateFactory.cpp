/*
 * Creates board objects by cloning templates. Each spawning call reads the voltage selected on the
 * screen, picks the matching template and hands it to Spawn, which places the copy. The voltage is
 * not a parameter, so a caller that needs a certain level must select it on the screen first.
 * Nothing here adds the new object to the network; that is left to the caller.
 */
#include "games/grid/TemplateFactory.h"

#include <optional>

#include "games/grid/GUI.h"
#include "games/grid/GamePlan.h"
#include "games/grid/Line.h"
#include "games/grid/Node.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Game::Zivur {
namespace {

// An empty result means there is no screen to ask, and the spawning calls then return null.
std::optional<Voltage> WorkingVoltage() {
  if (const GUI* gui = Engine::FindObjectOfType<GUI>(true)) return gui->Voltage();
  return std::nullopt;
}

template <class T>
T* Spawn(const T* original, const Engine::Vector3& point) {
  // An unassigned template ends here, before anything is created.
  if (!original) return nullptr;
  GamePlan* plan = GamePlan::Active();
  // The copy becomes a child of the active plan; without a plan it is created with no parent.
  Engine::GameObject* clone = Engine::Instantiate(&original->gameObject(), point, Engine::IdentityRotation(),
                                                  plan ? &plan->transform() : nullptr);
  return clone ? clone->GetComponent<T>() : nullptr;
}

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::TemplateFactory, "TemplateFactory")

void TemplateFactory::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("NodeSource110kV", &TemplateFactory::NodeSource110kV);
  f.Add("NodeAccess04kV", &TemplateFactory::NodeAccess04kV);
  f.Add("NodeAccess22kV", &TemplateFactory::NodeAccess22kV);
  f.Add("NodeAccess110kV", &TemplateFactory::NodeAccess110kV);
  f.Add("Node04kV", &TemplateFactory::Node04kV);
  f.Add("Node22kV", &TemplateFactory::Node22kV);
  f.Add("Node110kV", &TemplateFactory::Node110kV);
  f.Add("NodeTransformator22to04kV", &TemplateFactory::NodeTransformator22to04kV);
  f.Add("NodeTransformator110to22kV", &TemplateFactory::NodeTransformator110to22kV);
  f.Add("Line04kV", &TemplateFactory::Line04kV);
  f.Add("Line22kV", &TemplateFactory::Line22kV);
  f.Add("Line110kV", &TemplateFactory::Line110kV);
}

// Transformer values take the last return: kV22to110 gives the 22 kV joint.
Node* TemplateFactory::GetNodeTemplate(Voltage voltage) const {
  if (voltage == Voltage::kV04) return Node04kV;
  if (voltage == Voltage::kV110) return Node110kV;
  return Node22kV;
}

Line* TemplateFactory::GetLineTemplate(Voltage voltage) const {
  if (voltage == Voltage::kV04) return Line04kV;
  if (voltage == Voltage::kV110) return Line110kV;
  return Line22kV;
}

// The argument is the level of the node being replaced, so kV110 leads down to 22 kV, while kV22
// leads down to 0.4 kV.
Node* TemplateFactory::GetTransformatorTemplate(Voltage voltage) const {
  return voltage == Voltage::kV110 ? NodeTransformator110to22kV : NodeTransformator22to04kV;
}

Node* TemplateFactory::SpawnNodeAt(const Engine::Vector3& point) const {
  const auto voltage = WorkingVoltage();
  // Spawn also handles a null template, so only the voltage needs testing here.
  return voltage ? Spawn(GetNodeTemplate(*voltage), point) : nullptr;
}

Line* TemplateFactory::SpawnLineAt(const Engine::Vector3& startPoint) const {
  const auto voltage = WorkingVoltage();
  return voltage ? Spawn(GetLineTemplate(*voltage), startPoint) : nullptr;
}

Node* TemplateFactory::SpawnTransformatorAt(const Engine::Vector3& point) const {
  const auto voltage = WorkingVoltage();
  return voltage ? Spawn(GetTransformatorTemplate(*voltage), point) : nullptr;
}

}  // namespace Game::Zivur
