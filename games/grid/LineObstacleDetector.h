#pragma once
// Keeps the colliders tagged "LineObstacle" that overlap the trigger collider of its object.
// Subclasses hear of every change of that list.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/PhysicsListeners.h"

namespace Game::Zivur {

class LineObstacleDetector : public Engine::Component, public Engine::TriggerListener {
 public:
  static constexpr const char* ObstacleTag = "LineObstacle";

  bool InCollisionWithLineObstacle() const;
  const std::vector<Engine::Ref<Engine::Collider>>& LineObstacles() const { return lineObstacles; }

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  // A deactivated object overlaps nothing.
  void OnDisable() override;

  static void DeclareFields(Engine::FieldList& fields);

 protected:
  // After an obstacle started or stopped overlapping.
  virtual void OnLineObstaclesChanged() {}

 private:
  std::vector<Engine::Ref<Engine::Collider>> lineObstacles;
};

}  // namespace Game::Zivur
