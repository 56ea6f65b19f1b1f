#pragma once
// A cubic Bezier curve from Start to End with the inner control points StartTangent and
// EndTangent, and a table of 100 arc lengths along it for lookups by length.
#include <array>

#include "platform/math/Types.h"

namespace Game::Pylons {

// One entry of the arc-length table: the length from the start to the end of a piece and the
// curve parameter there.
struct BezierSegment {
  float length = 0.0f;
  float time = 0.0f;
};

class BezierCurve {
 public:
  static constexpr int Segments = 100;

  // All points zero, length 0, a zeroed table.
  BezierCurve();
  // Stores the points and measures the curve.
  BezierCurve(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Vector3& startTangent,
              const Engine::Vector3& endTangent);

  // Setting a point measures the curve again.
  const Engine::Vector3& Start() const { return start; }
  void SetStart(const Engine::Vector3& value);
  const Engine::Vector3& End() const { return end; }
  void SetEnd(const Engine::Vector3& value);
  const Engine::Vector3& StartTangent() const { return startTangent; }
  void SetStartTangent(const Engine::Vector3& value);
  const Engine::Vector3& EndTangent() const { return endTangent; }
  void SetEndTangent(const Engine::Vector3& value);
  // The arc length as measured by the table.
  float Length() const { return length; }
  const std::array<BezierSegment, Segments>& Table() const { return segments; }

  Engine::Vector3 Point(float time) const;
  // The derivative, not normalised.
  Engine::Vector3 Tangent(float time) const;
  // The parameter at an arc length, interpolated in the table; 0 beyond the measured length.
  float Time(float atLength) const;
  Engine::Vector3 PointByLength(float atLength) const { return Point(Time(atLength)); }
  Engine::Vector3 TangentByLength(float atLength) const { return Tangent(Time(atLength)); }
  // The nearest to point of the start and the table's points, with its parameter and length.
  Engine::Vector3 ClosestPoint(const Engine::Vector3& point, float& time, float& atLength) const;

  // Zeroes the table.
  void InitSegments();
  // Samples the curve 100 times in steps of 0.01 summed in single precision, filling the table.
  void RecalculateLength();

 private:
  struct Power {
    Engine::Vector3 a, b, c;
  };
  Power Coefficients() const;

  Engine::Vector3 start{0, 0, 0};
  Engine::Vector3 startTangent{0, 0, 0};
  Engine::Vector3 endTangent{0, 0, 0};
  Engine::Vector3 end{0, 0, 0};
  float length = 0.0f;
  std::array<BezierSegment, Segments> segments{};
};

}  // namespace Game::Pylons
