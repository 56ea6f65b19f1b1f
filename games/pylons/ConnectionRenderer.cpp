/*
 * Turns one connection into a sagging polyline and hands it to a line renderer. Render stores the
 * connection, finds the line renderer if none is set, and passes on what CalculatePositions builds
 * from the stored copy. The spacing comes from the curve's length table, so points are even in
 * distance and not in curve parameter.
 */
#include "games/pylons/ConnectionRenderer.h"

#include <algorithm>

#include "games/pylons/BezierCurve.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/math/VectorMath.h"
#include "platform/render/LineRenderer.h"

namespace Game::Pylons {

PROUD_REGISTER_COMPONENT(Game::Pylons::ConnectionRenderer, "ConnectionRenderer")

void ConnectionRenderer::DeclareFields(Engine::FieldList& f) { f.Add("lineRenderer", &ConnectionRenderer::lineRenderer); }

void ConnectionRenderer::Render(const Connection& drawn) {
  // Stored before anything else because CalculatePositions reads the member, not the argument.
  connection = drawn;
  if (!lineRenderer) lineRenderer = GetComponent<Engine::LineRenderer>();
  if (!lineRenderer) return;
  std::vector<Engine::Vector3> positions = CalculatePositions();
  lineRenderer->SetSharedMaterial(connection.LineMaterial);
  lineRenderer->SetPositionCount(static_cast<int>(positions.size()));
  lineRenderer->SetStartWidth(connection.LineThickness);
  lineRenderer->SetEndWidth(connection.LineThickness);
  lineRenderer->SetPositions(std::move(positions));
}

std::vector<Engine::Vector3> ConnectionRenderer::CalculatePositions() const {
  const Engine::Vector3& s = connection.StartPoint;
  const Engine::Vector3& e = connection.EndPoint;
  const float span = Engine::Distance(s, e);
  const Engine::Vector3 middle = s + (e - s) * 0.5f;
  const Engine::Vector3 sag(middle.x, middle.y - span * connection.Slack, middle.z);
  // For a level span of 10 and Slack 0.5 the sag point is 5 below the middle, the inner control
  // points 2.5 below the ends, and the wire's lowest point 1.875 below them.
  const BezierCurve curve(s, e, s + (sag - s) * 0.5f, e + (sag - e) * 0.5f);
  const float length = curve.Length();
  const int pieces = connection.SegmentsPerLine;
  std::vector<Engine::Vector3> positions;
  positions.reserve(static_cast<std::size_t>(std::max(pieces, 1)) + 1);
  positions.push_back(s);
  // A wire whose ends coincide has no length to step along: it stays at its start.
  for (int i = 1; i < pieces; ++i)
    positions.push_back(length > 0.0f ? curve.PointByLength(length / static_cast<float>(pieces) * static_cast<float>(i)) : s);
  // The end is added directly: a lookup at the full length could round past the last table entry,
  // where Time returns 0 and the wire would jump back to its start.
  positions.push_back(e);
  return positions;
}

}  // namespace Game::Pylons
