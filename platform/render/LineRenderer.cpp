/*
 * Stores a polyline's points and strip settings, and turns the points into world space for drawing
 * and for bounds. World-space points pass through unchanged; local ones go through the object's
 * current matrix on each call, so nothing is cached and a moved object needs no refresh.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::LineRenderer, "LineRenderer")

void LineRenderer::DeclareFields(FieldList& f) {
  Renderer::DeclareFields(f);
  f.Add("positions", &LineRenderer::positions);
  f.Add("useWorldSpace", &LineRenderer::useWorldSpace);
  f.Add("startWidth", &LineRenderer::startWidth);
  f.Add("endWidth", &LineRenderer::endWidth);
  f.Add("startColor", &LineRenderer::startColor);
  f.Add("endColor", &LineRenderer::endColor);
}

void LineRenderer::SetPositionCount(int count) {
  // Clamped first, since a negative count cast to size_t would become an enormous size.
  positions.resize(static_cast<std::size_t>(std::max(0, count)), Vector3(0.0f));
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return Vector3(0.0f);
  return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= PositionCount()) return;
  positions[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  std::vector<Vector3> out;
  WorldPositions(out);
  return out;
}

void LineRenderer::WorldPositions(std::vector<Vector3>& out) const {
  out.clear();
  if (useWorldSpace) {
    out.insert(out.end(), positions.begin(), positions.end());
    return;
  }
  const Matrix4x4 toWorld = transform().LocalToWorldMatrix();
  for (const Vector3& p : positions) out.push_back(Vector3(toWorld * Vector4(p, 1.0f)));
}

Bounds LineRenderer::GetBounds() const {
  // Without points the box is an empty one at the object's own position.
  if (positions.empty()) return Bounds(transform().Position(), Vector3(0.0f));
  const Matrix4x4 toWorld = useWorldSpace ? Matrix4x4(1.0f) : transform().LocalToWorldMatrix();
  const auto world = [&](const Vector3& p) { return Vector3(toWorld * Vector4(p, 1.0f)); };
  // Seeded with the first point, so that the box does not also take in the world origin.
  Bounds bounds(world(positions.front()), Vector3(0.0f));
  for (const Vector3& p : positions) bounds.Encapsulate(world(p));
  // The width changes linearly, so no part of the strip is wider than its wider end.
  bounds.Expand(std::max(startWidth, endWidth));
  return bounds;
}

}  // namespace Engine
