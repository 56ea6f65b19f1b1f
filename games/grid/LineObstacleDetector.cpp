#include "games/grid/LineObstacleDetector.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Game::Zivur {

PROUD_REGISTER_COMPONENT(Game::Zivur::LineObstacleDetector, "LineObstacleDetector")

void LineObstacleDetector::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

bool LineObstacleDetector::InCollisionWithLineObstacle() const {
  return std::any_of(lineObstacles.begin(), lineObstacles.end(), [](const auto& c) { return c.Get() != nullptr; });
}

void LineObstacleDetector::OnTriggerEnter(Engine::Collider& other) {
  if (!other.gameObject().CompareTag(ObstacleTag)) return;
  if (std::none_of(lineObstacles.begin(), lineObstacles.end(), [&](const auto& c) { return c.Get() == &other; }))
    lineObstacles.emplace_back(&other);
  OnLineObstaclesChanged();
}

void LineObstacleDetector::OnTriggerExit(Engine::Collider& other) {
  if (!other.gameObject().CompareTag(ObstacleTag)) return;
  lineObstacles.erase(std::remove_if(lineObstacles.begin(), lineObstacles.end(),
                                     [&](const auto& c) { return !c || c.Get() == &other; }),
                      lineObstacles.end());
  OnLineObstaclesChanged();
}

// A disabled detector on an active object keeps hearing its overlaps; a deactivated object
// hears no exits, and gets fresh enter events when it is activated again.
void LineObstacleDetector::OnDisable() {
  if (!gameObject().ActiveInHierarchy()) lineObstacles.clear();
}

}  // namespace Game::Zivur
