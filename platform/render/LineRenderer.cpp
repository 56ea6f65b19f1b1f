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
  if (useWorldSpace) return positions;
  const Matrix4x4 toWorld = transform().LocalToWorldMatrix();
  std::vector<Vector3> out;
  out.reserve(positions.size());
  for (const Vector3& p : positions) out.push_back(Vector3(toWorld * Vector4(p, 1.0f)));
  return out;
}

Bounds LineRenderer::GetBounds() const {
  const std::vector<Vector3> points = WorldPositions();
  if (points.empty()) return Bounds(transform().Position(), Vector3(0.0f));
  Bounds bounds(points.front(), Vector3(0.0f));
  for (const Vector3& p : points) bounds.Encapsulate(p);
  bounds.Expand(std::max(startWidth, endWidth));
  return bounds;
}

}  // namespace Engine
