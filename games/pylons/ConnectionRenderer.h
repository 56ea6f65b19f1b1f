#pragma once
// Draws one wire: a cubic Bezier curve between the connection's ends whose inner control
// points are pulled halfway towards a sag point span x Slack below the middle, sampled at
// equal arc-length steps into the line renderer on the same object.
#include <vector>

#include "games/pylons/Connection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

namespace Game::Pylons {

class ConnectionRenderer : public Engine::Component {
 public:
  Engine::Ref<Engine::LineRenderer> lineRenderer;  // the line renderer on the same object when not set
  Connection connection;

  // Stores the connection and gives the line renderer its positions, material and width.
  void Render(const Connection& drawn);
  // SegmentsPerLine + 1 world positions from StartPoint to EndPoint, evenly spaced along the curve.
  std::vector<Engine::Vector3> CalculatePositions() const;

  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Pylons
