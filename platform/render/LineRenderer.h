#pragma once
// A polyline drawn as a flat strip facing the camera, from the first to the last position,
// its width changing linearly from startWidth to endWidth and its colour from startColor to
// endColor; drawn with the first material slot. Positions are world coordinates, or local
// ones of the object when useWorldSpace is off.
#include <vector>

#include "platform/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(positions.size()); }
  // Keeps the first positions; new ones are at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (the origin is read).
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  const std::vector<Vector3>& Positions() const { return positions; }
  void SetPositions(std::vector<Vector3> values) { positions = std::move(values); }
  // The positions in world space (the second form refills out, keeping its storage).
  std::vector<Vector3> WorldPositions() const;
  void WorldPositions(std::vector<Vector3>& out) const;

  bool UseWorldSpace() const { return useWorldSpace; }
  void SetUseWorldSpace(bool value) { useWorldSpace = value; }
  float StartWidth() const { return startWidth; }
  void SetStartWidth(float value) { startWidth = value; }
  float EndWidth() const { return endWidth; }
  void SetEndWidth(float value) { endWidth = value; }
  const Color& StartColor() const { return startColor; }
  void SetStartColor(const Color& value) { startColor = value; }
  const Color& EndColor() const { return endColor; }
  void SetEndColor(const Color& value) { endColor = value; }

  // The box around the world positions, grown by half the larger width.
  Bounds GetBounds() const override;

  static void DeclareFields(FieldList& fields);

 private:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
};

}  // namespace Engine
