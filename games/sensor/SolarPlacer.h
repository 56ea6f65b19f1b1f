#pragma once
// A decorative field of solar panels, built while authoring a scene: one copy of a panel
// template at each position object, its head turned towards a common target.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Game {

class SolarPanelObject : public Engine::Component {
 public:
  // Moves the panel to the position object's world position and turns its head to look at
  // `lookTarget` (when both exist).
  void SetupPosition(const Engine::Transform& position, const Engine::GameObject* lookTarget);
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> head;
};

class SolarPlacer : public Engine::Component {
 public:
  // Replaces the placer's children with one panel per position, numbered from 1.
  void BuildSolarPanels();
  // Destroys every child of the placer at once.
  void DestroyAllChildren();
  // The children of `positionsParent` in order (none without it).
  std::vector<Engine::Transform*> FindPositions() const;
  // A copy of the template named "SolarPanelObject_<counter>" under the placer, set up at
  // `position`.
  SolarPanelObject* CreateSolarPanelObject(const Engine::Transform& position, int counter);
  static void DeclareFields(Engine::FieldList& fields);

  std::string positionTransformName;
  Engine::Ref<Engine::GameObject> lookTarget, positionsParent;
  Engine::Ref<SolarPanelObject> solarPanelObjectTemplate;
};

}  // namespace Game
