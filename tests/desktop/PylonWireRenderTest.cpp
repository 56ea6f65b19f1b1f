// A wire between two pylons as the desktop build draws it: the network wires the row before
// the first frame and the sag shows on screen where the curve puts it.
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "games/pylons/BezierCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

class PylonWireRenderTest : public TestSupport::DesktopTest {
 protected:
  // Mean row of the column's dark pixels; -1 when there are none.
  double DarkRow(int x) const {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      if (Pixel(x, y).r < 128) sum += y, ++n;
    return n ? sum / n : -1;
  }
};

// The height of the wire's curve above x: its end points and the inner control points halfway
// to the sag point 6 m below the middle.
float CurveHeightAt(float x) {
  const Game::Pylons::BezierCurve curve({-50, 30, 0}, {50, 30, 0}, {-25, 27, 0}, {25, 27, 0});
  float low = 0, high = 1;
  for (int i = 0; i < 40; ++i) {
    const float t = (low + high) / 2;
    (curve.Point(t).x < x ? low : high) = t;
  }
  return curve.Point(low).y;
}

// Two pylons 100 m apart with their link points 30 m up and a slack of 0.06: the middle of the
// wire hangs 3/8 x 100 x 0.06 = 2.25 m low. The camera looks across the middle of the span
// showing 15 pixels a metre, y = 29 m on row 60.
TEST_F(PylonWireRenderTest, TheWireSagsInTheMiddleOfTheSpan) {
  dir.Write("content/resources/Templates/Vodic.json",
            R"({"name": "Vodic", "components": [{"type": "LineRenderer"}, {"type": "ConnectionRenderer"}]})");
  Scene(R"({"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 29, -100]},
             "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 4, "clearFlags": "SolidColor",
                             "backgroundColor": [1, 1, 1, 1]}]},
           {"name": "Vedeni", "components": [{"type": "PylonNetwork", "connectionRendererTemplate": {"template": "Templates/Vodic"}}]},
           {"name": "Rada", "components": [{"type": "PylonGroup", "Slack": 0.06, "LineThickness": 0.05,
              "LineMaterial": {"shader": "Line", "color": "#000000"}}],
            "children": [
              {"name": "A", "transform": {"position": [-50, 0, 0]}, "components": [{"type": "Pylon"}],
               "children": [{"name": "Link_L1", "transform": {"position": [0, 30, 0]}}]},
              {"name": "B", "transform": {"position": [50, 0, 0]}, "components": [{"type": "Pylon"}],
               "children": [{"name": "Link_L1", "transform": {"position": [0, 30, 0]}}]}]})");
  if (IsSkipped()) return;
  Draw();
  const double middle = DarkRow(80);
  ASSERT_GE(middle, 0) << "no wire in the middle column";
  EXPECT_NEAR(middle, 60 + (27.75 - 29) * 15, 1.0);  // 27.75 m
  // 15 m from the first pylon, where the curve has fallen 1.29 m
  world->Find("Camera")->transform().SetPosition({-35, 29, -100});
  Draw();
  EXPECT_NEAR(CurveHeightAt(-35), 28.71f, 0.01f);
  EXPECT_NEAR(DarkRow(80), 60 + (CurveHeightAt(-35) - 29) * 15, 1.0);
  // a thin wire is still drawn at least one pixel wide, and not as a band
  int dark = 0;
  for (int y = 0; y < kHeight; ++y) dark += Pixel(80, y).r < 128;
  EXPECT_GE(dark, 1);
  EXPECT_LE(dark, 2);
}

}  // namespace
