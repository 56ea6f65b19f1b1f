/*
 * Rebuilds a row of panel copies from a set of position objects: old children are destroyed, the
 * positions are listed, and the template is instantiated, named and placed for each. Without a
 * template the old panels still go and no new ones appear.
 */
#include "games/sensor/SolarPlacer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::SolarPanelObject, "SolarPanelObject")
PROUD_REGISTER_COMPONENT(Game::SolarPlacer, "SolarPlacer")

void SolarPanelObject::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("head", &SolarPanelObject::head);
}

void SolarPanelObject::SetupPosition(const Engine::Transform& position, const Engine::GameObject* lookTarget) {
  // The panel must move first, because the head's look direction is worked out from where the head
  // then stands.
  transform().SetPosition(position.Position());
  if (head && lookTarget) head->transform().LookAt(lookTarget->transform().Position());
}

void SolarPlacer::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("positionTransformName", &SolarPlacer::positionTransformName);
  f.Add("lookTarget", &SolarPlacer::lookTarget);
  f.Add("positionsParent", &SolarPlacer::positionsParent);
  f.Add("solarPanelObjectTemplate", &SolarPlacer::solarPanelObjectTemplate);
}

void SolarPlacer::BuildSolarPanels() {
  // Clearing first keeps a second build from doubling the panels. The positions parent must not be
  // a child of the placer, or it would be destroyed before its positions are read.
  DestroyAllChildren();
  int counter = 1;
  for (Engine::Transform* position : FindPositions()) CreateSolarPanelObject(*position, counter++);
}

void SolarPlacer::DestroyAllChildren() {
  // The list is taken before the loop, since destroying a child changes the hierarchy being
  // walked.
  const std::vector<Engine::Transform*> children = transform().Children();
  for (Engine::Transform* child : children) Engine::DestroyImmediate(&child->gameObject());
}

std::vector<Engine::Transform*> SolarPlacer::FindPositions() const {
  if (!positionsParent) return {};
  return positionsParent->transform().Children();
}

SolarPanelObject* SolarPlacer::CreateSolarPanelObject(const Engine::Transform& position, int counter) {
  if (!solarPanelObjectTemplate) return nullptr;
  SolarPanelObject* panel = Engine::Instantiate(solarPanelObjectTemplate.Get(), &transform());
  if (!panel) return nullptr;
  panel->gameObject().SetName("SolarPanelObject_" + std::to_string(counter));
  panel->SetupPosition(position, lookTarget.Get());
  return panel;
}

}  // namespace Game
