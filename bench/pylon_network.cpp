// Wiring a row of pylons: connections of a row of 20 pylons, each with three phases on
// insulator joints, an earth wire, a lower level of detail and a bridge chain per phase; and
// the whole network, renderers included, as a scene builds it once before its first frame; and
// the frames after that.
#include <benchmark/benchmark.h>

#include <string>

#include "games/pylons/ConnectionRenderer.h"
#include "games/pylons/Pylon.h"
#include "games/pylons/PylonGroup.h"
#include "games/pylons/PylonNetwork.h"
#include "games/pylons/RotableJoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/LineRenderer.h"

namespace {

using Game::Pylons::PylonGroup;

Engine::Transform& Child(Engine::Transform& parent, const std::string& name, const Engine::Vector3& at) {
  Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  return object->transform();
}

// A pylon shaped like the landscape's: a body with the earth wire's peak, strings with their
// link points and parts standing for meshes, a lower level of detail with its own points.
void AddPylon(Engine::Transform& row, int index) {
  Engine::GameObject* pylon = Engine::GameObject::Create("Stozar " + std::to_string(index), &row);
  pylon->transform().SetLocalPosition({0, 0, 120.0f * static_cast<float>(index)});
  pylon->AddComponent<Game::Pylons::Pylon>();
  Engine::Transform& body = Child(pylon->transform(), "Telo", {0, 0, 0});
  Child(body, "Link_Zem_1", {0, 42, 0});
  for (int part = 0; part < 12; ++part) Child(body, "Prut " + std::to_string(part), {0, 2.0f * part, 0});
  for (int phase = 1; phase <= 3; ++phase) {
    const std::string name = "L" + std::to_string(phase);
    const float x = -6.0f * static_cast<float>(phase);
    Engine::Transform& string = Child(body, "Izolator_" + name, {x, 30, 0});
    string.gameObject().AddComponent<Game::Pylons::RotableJoint>();
    Child(string, "Link_" + name, {0, -4.6f, 0});
    for (const char* letter : {"a", "b", "c"}) Child(body, "Link_bridge_" + name + letter, {x, 27, 0});
  }
  Engine::Transform& low = Child(pylon->transform(), "LOD1", {0, 0, 0});
  for (int phase = 1; phase <= 3; ++phase) Child(low, "Link_L" + std::to_string(phase), {0, 30, 0});
}

PylonGroup& Row(int pylons) {
  auto* group = Engine::GameObject::Create("Rada")->AddComponent<PylonGroup>();
  group->Slack = 0.08f;
  for (int i = 0; i < pylons; ++i) AddPylon(group->transform(), i);
  return *group;
}

void BM_CreateConnections(benchmark::State& state) {
  Engine::World world;
  PylonGroup& row = Row(static_cast<int>(state.range(0)));
  std::size_t wires = 0;
  for (auto _ : state) wires = row.CreateConnections().size();
  state.counters["wires"] = static_cast<double>(wires);
}

Game::Pylons::PylonNetwork& Network() {
  Engine::GameObject* wire = Engine::GameObject::Create("Vodic");
  wire->AddComponent<Engine::LineRenderer>();
  wire->AddComponent<Game::Pylons::ConnectionRenderer>();
  auto* network = Engine::GameObject::Create("Vedeni")->AddComponent<Game::Pylons::PylonNetwork>();
  network->connectionRendererTemplate = wire;
  return *network;
}

// Building the network with its line renderers, then removing them again (not timed).
void BM_GenerateNetwork(benchmark::State& state) {
  Engine::World world;
  Row(static_cast<int>(state.range(0)));
  Game::Pylons::PylonNetwork* network = &Network();
  for (auto _ : state) {
    network->GenerateNetwork();
    state.PauseTiming();
    state.counters["wires"] = static_cast<double>(network->connectionRenderers->size());
    for (const auto& renderer : *network->connectionRenderers) Engine::DestroyImmediate(&renderer->gameObject());
    network->connectionRenderers->clear();
    state.ResumeTiming();
  }
}

// Headless frames of a world holding the row, without (0) and with (1) its wired network: once
// wired, the pylons and wires add nothing to a frame.
void BM_FrameOfAWiredRow(benchmark::State& state) {
  Engine::World world;
  Row(20);
  if (state.range(0)) Network();
  world.Step(1.0f / 60.0f);
  for (auto _ : state) world.Step(1.0f / 60.0f);
}

BENCHMARK(BM_CreateConnections)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateNetwork)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOfAWiredRow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
