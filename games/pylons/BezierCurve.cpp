/*
 * Evaluates a cubic curve in power form and keeps a table of summed chord lengths, so that a
 * distance along the curve can be turned into a parameter. The four-point constructor and the
 * setters refill the table through RecalculateLength, which samples Point. Time and ClosestPoint
 * read the table as it stands, so a control point changed without a refill would pair old lengths
 * with the new shape.
 */
#include "games/pylons/BezierCurve.h"

#include <glm/geometric.hpp>

namespace Game::Pylons {

BezierCurve::BezierCurve() { InitSegments(); }

BezierCurve::BezierCurve(const Engine::Vector3& startPoint, const Engine::Vector3& endPoint,
                         const Engine::Vector3& startControl, const Engine::Vector3& endControl)
    : start(startPoint), startTangent(startControl), endTangent(endControl), end(endPoint) {
  InitSegments();
  RecalculateLength();
}

void BezierCurve::SetStart(const Engine::Vector3& value) {
  start = value;
  RecalculateLength();
}

void BezierCurve::SetEnd(const Engine::Vector3& value) {
  end = value;
  RecalculateLength();
}

void BezierCurve::SetStartTangent(const Engine::Vector3& value) {
  startTangent = value;
  RecalculateLength();
}

void BezierCurve::SetEndTangent(const Engine::Vector3& value) {
  endTangent = value;
  RecalculateLength();
}

// Power form: Point(t) = ((a t + b) t + c) t + P0.
BezierCurve::Power BezierCurve::Coefficients() const {
  // On one axis with the points 0, 1, 2, 3 this gives a = 0, b = 0, c = 3, so Point(t) is 3t.
  return {-start + 3.0f * (startTangent - endTangent) + end, 3.0f * (start + endTangent) - 6.0f * startTangent,
          3.0f * (startTangent - start)};
}

Engine::Vector3 BezierCurve::Point(float t) const {
  const Power k = Coefficients();
  return ((k.a * t + k.b) * t + k.c) * t + start;
}

Engine::Vector3 BezierCurve::Tangent(float t) const {
  const Power k = Coefficients();
  return 3.0f * k.a * t * t + 2.0f * k.b * t + k.c;
}

float BezierCurve::Time(float atLength) const {
  BezierSegment previous;
  for (const BezierSegment& segment : segments) {
    // The first entry at or past the length closes the interval. With entries (2.0, 0.10) and
    // (2.4, 0.11), length 2.1 lies a quarter of the way in and gives 0.1025.
    if (segment.length >= atLength)
      return previous.time +
             (atLength - previous.length) / (segment.length - previous.length) * (segment.time - previous.time);
    previous = segment;
  }
  return 0.0f;
}

Engine::Vector3 BezierCurve::ClosestPoint(const Engine::Vector3& point, float& time, float& atLength) const {
  Engine::Vector3 best = start;
  // Squared distances are enough for comparing and spare the square root.
  float bestDistance = glm::dot(point - best, point - best);
  time = 0.0f;
  atLength = 0.0f;
  for (const BezierSegment& segment : segments) {
    const Engine::Vector3 candidate = Point(segment.time);
    const float distance = glm::dot(point - candidate, point - candidate);
    // Strictly less, so among equally near points the earliest on the curve wins.
    if (distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
      time = segment.time;
      atLength = segment.length;
    }
  }
  return best;
}

void BezierCurve::InitSegments() { segments.fill(BezierSegment{}); }

void BezierCurve::RecalculateLength() {
  length = 0.0f;
  Engine::Vector3 previous = start;
  float t = 0.0f;
  for (BezierSegment& segment : segments) {
    t += 1.0f / Segments;
    const Engine::Vector3 p = Point(t);
    length += glm::length(p - previous);
    segment = {length, t};
    previous = p;
  }
}

}  // namespace Game::Pylons
