// Network::ComputeConnections() on generated power-grid boards, whole and by phase.
#include <benchmark/benchmark.h>

#include <cmath>

#include "games/grid/DijkstraConnections.h"
#include "games/grid/IndependentConnections.h"
#include "platform/engine/World.h"
#include "tests/games/grid/GridBoard.h"

namespace {

using namespace GridTesting;

// A grid of nodes one unit (1 km) apart, row by row: the source in the first corner; in odd
// columns a 22/0.4 kV transformer every fifth row with 0.4 kV lines (limit 3 km) running
// down from it, elsewhere 22 kV lines; every seventh node a consumer, and per fifty nodes
// one splitter and one consumer that needs independent supply.
struct GeneratedBoard {
  Engine::World world;
  GridBoard board;
  Game::Zivur::Network* network;

  explicit GeneratedBoard(int count) : board(1.0f) {
    const int width = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    auto name = [](int i) { return "N" + std::to_string(i); };
    for (int i = 0; i < count; ++i) {
      const int row = i / width, col = i % width;
      Kind kind = Kind::Joint;
      Voltage voltage = Voltage::kV22;
      if (i == 0) kind = Kind::Source;
      else if (i % 50 == 25) kind = Kind::Splitter;
      else if (i % 50 == 40) kind = Kind::Redundant;
      else if (i % 7 == 3) kind = Kind::Consumer;
      else if (col % 2 == 1 && row % 5 == 0) kind = Kind::Transformer, voltage = Voltage::kV04to22;
      board.AddNode({name(i), kind, voltage, {static_cast<float>(col), static_cast<float>(row)}});
    }
    for (int i = 0; i < count; ++i) {
      const int col = i % width;
      if (col + 1 < width && i + 1 < count) board.AddLine({name(i) + "-" + name(i + 1), Voltage::kV22});
      if (i + width < count) {
        if (col % 2 == 1) board.AddLine({name(i) + "-" + name(i + width), Voltage::kV04, 3.0f});
        else board.AddLine({name(i) + "-" + name(i + width), Voltage::kV22});
      }
    }
    network = &board.Load();
  }
};

void BM_ComputeConnections(benchmark::State& state) {
  GeneratedBoard generated(static_cast<int>(state.range(0)));
  for (auto _ : state) generated.network->ComputeConnections();
  state.counters["supplied"] = generated.network->ConnectedAccessPoints;
  state.counters["consumers"] = generated.network->TotalAccessPoints;
  state.SetComplexityN(state.range(0));
}

void BM_SupplySearch(benchmark::State& state) {
  GeneratedBoard generated(static_cast<int>(state.range(0)));
  for (auto _ : state) Game::Zivur::DijkstraConnections::ComputeConnections(generated.network->Nodes);
  state.SetComplexityN(state.range(0));
}

void BM_IndependentBranches(benchmark::State& state) {
  GeneratedBoard generated(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();  // each check starts from the flags of a supply search
    Game::Zivur::DijkstraConnections::ComputeConnections(generated.network->Nodes);
    state.ResumeTiming();
    Game::Zivur::IndependentConnections::ComputeIndependentBranches(generated.network->Nodes);
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ComputeConnections)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_SupplySearch)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_IndependentBranches)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
