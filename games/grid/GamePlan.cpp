#include "games/grid/GamePlan.h"

#include "games/grid/Network.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Game::Zivur {
namespace {

// The active plan of one world.
struct ActiveGamePlan {
  Engine::Ref<GamePlan> plan;
};

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::GamePlan, "GamePlan")

GamePlan::GamePlan() = default;
GamePlan::~GamePlan() = default;

void GamePlan::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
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

}  // namespace Game::Zivur
