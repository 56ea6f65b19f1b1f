#include "platform/backends/gl/SpriteGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Engine::Vector3;

// A 300 m span sagging 8 m in the middle, in 25 segments along x.
std::vector<Vector3> SaggingSpan() {
  std::vector<Vector3> points;
  for (int i = 0; i <= 25; ++i) {
    const float t = static_cast<float>(i) / 25.0f;
    points.emplace_back(300.0f * t, 40.0f - 32.0f * t * (1.0f - t), 0.0f);
  }
  return points;
}

// Looking along +z from the given distance, 800 pixels over a 60-degree view.
Engine::ViewPoint ViewFrom(float distance) {
  return {Vector3(150.0f, 30.0f, -distance), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0), false,
          2.0f * std::tan(0.5236f) / 800.0f};
}

// The strip's centre line: the midpoints of its vertex pairs, one per kept point.
std::vector<Vector3> CentreLine(const std::vector<Engine::SpriteVertex>& strip) {
  std::vector<Vector3> centre;
  for (std::size_t quad = 0; quad < strip.size(); quad += 6) {
    centre.push_back((strip[quad].position + strip[quad + 2].position) * 0.5f);
    if (quad + 6 == strip.size()) centre.push_back((strip[quad + 1].position + strip[quad + 5].position) * 0.5f);
  }
  return centre;
}

float DistanceToPolyline(const Vector3& p, const std::vector<Vector3>& line) {
  float best = 1e9f;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vector3 ab = line[i + 1] - line[i];
    const float t = std::clamp(glm::dot(p - line[i], ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::length(p - (line[i] + ab * t)));
  }
  return best;
}

TEST(SpriteGeometryTest, AFarWireKeepsOnlyThePointsThatBendItByAPixel) {
  const std::vector<Vector3> span = SaggingSpan();
  Engine::RibbonScratch scratch;
  const struct {
    float distance;
    std::size_t fewestSegments, mostSegments;
  } cases[] = {{40.0f, 25, 25}, {3000.0f, 3, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    const Engine::ViewPoint view = ViewFrom(c.distance);
    std::vector<Engine::SpriteVertex> strip;
    Engine::AppendRibbon(span, {}, view, scratch, strip);
    ASSERT_EQ(strip.size() % 6, 0u);
    EXPECT_GE(strip.size() / 6, c.fewestSegments);
    EXPECT_LE(strip.size() / 6, c.mostSegments);
    const std::vector<Vector3> centre = CentreLine(strip);
    EXPECT_NEAR(glm::length(centre.front() - span.front()), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(centre.back() - span.back()), 0.0f, 1e-3f);
    for (const Vector3& p : span) EXPECT_LT(DistanceToPolyline(p, centre), view.PixelSizeAt(p) / 3.0f);
    // u still runs along the whole line.
    EXPECT_FLOAT_EQ(strip.front().uv.x, 0.0f);
    EXPECT_FLOAT_EQ(strip.back().uv.x, 1.0f);
  }
  // A straight line is one segment however near.
  std::vector<Vector3> straight;
  for (int i = 0; i < 10; ++i) straight.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
  std::vector<Engine::SpriteVertex> strip;
  Engine::AppendRibbon(straight, {}, ViewFrom(5.0f), scratch, strip);
  EXPECT_EQ(strip.size(), 6u);
}

}  // namespace
