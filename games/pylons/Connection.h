#pragma once
// One wire found by the pylon wiring: its two ends in world coordinates and how it is drawn.
#include <cstdint>
#include <memory>

#include "platform/math/Types.h"
#include "platform/render/Material.h"

namespace Game::Pylons {

struct Connection {
  Engine::Vector3 StartPoint{0, 0, 0};
  Engine::Vector3 EndPoint{0, 0, 0};
  float Slack = 0.0f;                 // sag factor: the sag point lies span x Slack below the middle
  std::int32_t SegmentsPerLine = 0;   // straight pieces of the drawn wire
  std::shared_ptr<Engine::Material> LineMaterial;
  float LineThickness = 0.0f;         // world units
};

}  // namespace Game::Pylons
