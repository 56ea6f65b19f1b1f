// Drawing wires: the sampled positions of the sagging curve, the line renderer's settings,
// and the network that makes one renderer per wire below itself.
#include <gtest/gtest.h>

#include <cmath>

#include "games/pylons/ConnectionRenderer.h"
#include "games/pylons/Log.h"
#include "games/pylons/PylonNetwork.h"
#include "platform/engine/Resources.h"
#include "platform/math/VectorMath.h"
#include "platform/render/LineRenderer.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"
#include "tests/games/pylons/PylonTestRig.h"

using Engine::Vector3;
using Engine::Testing::VectorNear;
using Game::Pylons::Connection;
using Game::Pylons::ConnectionRenderer;
using Game::Pylons::PylonNetwork;

namespace {

// Checks the wire geometry on its own first, then its hand-over to the line renderer, then a whole
// network that creates renderers. The geometry tests build a connection with Span and pass it to
// Positions, which sets it on a new renderer and calculates without drawing. The last two tests go
// through Render and through engine frames instead, so they also cover what ends up in the
// LineRenderer.
class ConnectionRendererTest : public TestSupport::EngineTest {
 protected:
  ConnectionRenderer* Renderer() {
    Engine::GameObject* object = Engine::GameObject::Create("Vodic");
    object->AddComponent<Engine::LineRenderer>();
    return object->AddComponent<ConnectionRenderer>();
  }
  std::vector<Vector3> Positions(const Connection& connection) {
    ConnectionRenderer* renderer = Renderer();
    // Set directly and not through Render, so a failure here points to the calculation alone.
    renderer->connection = connection;
    return renderer->CalculatePositions();
  }
};

// The values are positional and must follow the member order of Connection.
Connection Span(Vector3 start, Vector3 end, float slack, int segments) {
  return {start, end, slack, segments, nullptr, 0.05f};
}

// N segments need N + 1 positions, so a single segment gives just the two ends. The ends are
// compared exactly: a point taken from the curve's length table would fall just short of the end,
// because the table's last time is below 1.
TEST_F(ConnectionRendererTest, PositionCountAndExactEnds) {
  for (int segments : {1, 2, 7, 30}) {
    const Vector3 s(3, 20, -4), e(-60, 25, 70);
    const auto positions = Positions(Span(s, e, 0.9f, segments));
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(segments + 1));
    EXPECT_EQ(positions.front(), s);
    EXPECT_EQ(positions.back(), e);
  }
}

TEST_F(ConnectionRendererTest, WithoutSlackAWireIsStraightAndEvenlySpaced) {
  const auto positions = Positions(Span({0, 30, 0}, {0, 30, 100}, 0.0f, 20));
  // 100 m in 20 segments gives steps of 5 m, so position 7 lies at z = 35.
  for (std::size_t i = 0; i < positions.size(); ++i)
    EXPECT_TRUE(VectorNear(positions[i], {0, 30, 5.0f * static_cast<float>(i)}, 5e-3f)) << i;
}

// Pieces of equal arc length along a deep sag: the chords are all about as long, though the
// curve's parameter runs faster in the middle.
TEST_F(ConnectionRendererTest, PiecesAreEvenAlongTheCurve) {
  // The offsets 80 and 60 make a span of 100 m. Chords cut the bends slightly, so pieces of equal
  // arc length still differ a little as chords, hence the 1 % allowance.
  const auto positions = Positions(Span({0, 40, 0}, {80, 40, 60}, 0.9f, 30));
  float shortest = 1e9f, longest = 0;
  for (std::size_t i = 1; i < positions.size(); ++i) {
    const float piece = Engine::Distance(positions[i], positions[i - 1]);
    shortest = std::min(shortest, piece);
    longest = std::max(longest, piece);
  }
  EXPECT_LT((longest - shortest) / longest, 0.01f);
}

// Both ends at one height: symmetric about the middle, whose point lies 3/8 x span x Slack
// below the ends (0.3375 x span for the default 0.9, 0.0225 x span for 0.06).
TEST_F(ConnectionRendererTest, SagIsSymmetricWithItsLowestPointInTheMiddle) {
  for (float slack : {0.06f, 0.5f, 0.9f}) {
    const Vector3 s(10, 30, 0), e(10, 30, 100);
    const auto positions = Positions(Span(s, e, slack, 30));
    const Vector3 middle = (s + e) * 0.5f;
    // Index 15 is the middle only because 30 segments give 31 positions; an odd segment count
    // would have no middle one. Over 100 m, slack 0.9 puts it 33.75 m below the ends, at y =
    // -3.75, and slack 0.06 puts it 2.25 m below, at y = 27.75.
    EXPECT_TRUE(VectorNear(positions[15], middle - Vector3(0, 0.375f * 100 * slack, 0), 2e-3f)) << slack;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const Vector3& a = positions[i];
      // Pairs position i with 30 - i; the middle is paired with itself.
      const Vector3& b = positions[positions.size() - 1 - i];
      EXPECT_NEAR(a.y, b.y, 2e-3f) << slack << " " << i;
      EXPECT_NEAR(a.z - middle.z, middle.z - b.z, 2e-3f) << slack << " " << i;
      EXPECT_LE(a.y, s.y + 1e-4f);
      EXPECT_GE(a.y, positions[15].y - 1e-4f);
    }
  }
}

// The sag scales with the span, so a zero span has none even at slack 0.9. The curve's length is
// zero too, and dividing by it would produce NaN; the zero tolerance demands the exact point,
// still five times.
TEST_F(ConnectionRendererTest, CoincidingEndsStayAtTheStart) {
  const auto positions = Positions(Span({1, 2, 3}, {1, 2, 3}, 0.9f, 4));
  ASSERT_EQ(positions.size(), 5u);
  for (const Vector3& p : positions) EXPECT_TRUE(VectorNear(p, {1, 2, 3}, 0));
}

TEST_F(ConnectionRendererTest, RenderFeedsTheLineRenderer) {
  ConnectionRenderer* renderer = Renderer();
  Connection connection = Span({0, 20, 0}, {50, 20, 0}, 0.1f, 12);
  connection.LineMaterial = std::make_shared<Engine::Material>();
  // Differs from the thickness Span fills in, so the width checks below can't pass on the helper's
  // value.
  connection.LineThickness = 0.04f;
  renderer->Render(connection);
  const auto* line = renderer->GetComponent<Engine::LineRenderer>();
  EXPECT_EQ(line->PositionCount(), 13);
  // Calculating again gives the same positions only because Render has stored the connection in
  // the renderer.
  EXPECT_EQ(line->Positions(), renderer->CalculatePositions());
  EXPECT_EQ(line->SharedMaterial(), connection.LineMaterial);
  EXPECT_FLOAT_EQ(line->StartWidth(), 0.04f);
  EXPECT_FLOAT_EQ(line->EndWidth(), 0.04f);
  EXPECT_EQ(renderer->connection.EndPoint, connection.EndPoint);
}

// A scene with a network, a wire template and a row of three pylons: before the first frame
// the network makes one renderer per wire as its own children; cleaning removes them.
TEST_F(ConnectionRendererTest, NetworkWiresTheRowsOnceBeforeTheFirstFrame) {
  Engine::GameObject* wireTemplate = Engine::GameObject::Create("Vodic");
  wireTemplate->AddComponent<Engine::LineRenderer>();
  wireTemplate->AddComponent<ConnectionRenderer>();
  wireTemplate->transform().SetLocalPosition({0, 5, 0});
  wireTemplate->SetActive(false);
  Engine::GameObject* networkObject = Engine::GameObject::Create("Vedeni");
  auto* network = networkObject->AddComponent<PylonNetwork>();
  network->connectionRendererTemplate = wireTemplate;
  auto* row = Engine::GameObject::Create("Rada")->AddComponent<Game::Pylons::PylonGroup>();
  row->SegmentsPerLine = 10;
  // Pylons at z = 0, 40 and 80 make two spans, and two link points each make two wires per span:
  // four renderers.
  for (int i = 0; i < 3; ++i)
    PylonTesting::MakePylon("P" + std::to_string(i), &row->transform(), {0, 0, 40.0f * i}, {"Link_1", "Link_2"});
  EXPECT_FALSE(network->connectionRenderers.has_value());

  // A second frame shows that wiring doesn't repeat; otherwise there would be more than four
  // renderers.
  Frames(2);
  ASSERT_TRUE(network->connectionRenderers.has_value());
  ASSERT_EQ(network->connectionRenderers->size(), 4u);
  ASSERT_EQ(network->pylonGroups.size(), 1u);
  // The test never assigns the row, so the network has to find it by itself.
  EXPECT_EQ(network->pylonGroups[0].Get(), row);
  EXPECT_EQ(networkObject->transform().ChildCount(), 4);
  const auto& first = *network->connectionRenderers->front();
  EXPECT_EQ(first.transform().Parent(), &networkObject->transform());
  EXPECT_TRUE(VectorNear(first.transform().LocalPosition(), {0, 5, 0}, 0));
  const auto* line = first.GetComponent<Engine::LineRenderer>();
  EXPECT_EQ(line->PositionCount(), 11);
  EXPECT_TRUE(VectorNear(line->Positions().front(), {0, 10, 0}, 1e-5f));
  EXPECT_TRUE(VectorNear(line->Positions().back(), {0, 10, 40}, 1e-5f));

  network->CleanConnectionRenderers();
  // The child count is read after a further frame, which must not wire the rows again. The
  // optional keeps its value, now an empty list, unlike the unset state before the first frame.
  Frames(1);
  EXPECT_TRUE(network->connectionRenderers->empty());
  EXPECT_EQ(networkObject->transform().ChildCount(), 0);
}

}  // namespace
