/*
 * Checks how 4x4 matrices are built and applied: object transforms, inverses, both projections and
 * the camera view. Points go through MultiplyPoint3x4 or MultiplyPoint, directions through
 * MultiplyVector. The conventions pinned here are +Z ahead of the camera, clip depth running from
 * -1 at the near plane to 1 at the far plane, and w equal to the view depth in perspective.
 */
#include <gtest/gtest.h>

#include "platform/math/Matrix.h"
#include "platform/math/Rotation.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {
constexpr float Tolerance = 1e-4f;
}

TEST(Matrix, TrsScalesThenRotatesThenMoves) {
  Matrix4x4 m = TRS(Vector3(1, 2, 3), Euler(0, 90, 0), Vector3(2, 2, 2));
  // (1, 0, 0) scaled to (2, 0, 0), yawed onto (0, 0, -2), moved to (1, 2, 1).
  EXPECT_TRUE(VectorNear(MultiplyPoint3x4(m, Vector3(1, 0, 0)), Vector3(1, 2, 1), Tolerance));
  EXPECT_TRUE(VectorNear(MultiplyPoint(m, Vector3(1, 0, 0)), Vector3(1, 2, 1), Tolerance));
  // A direction ignores the move: (0, 0, 1) scales to (0, 0, 2), and yaw 90 turns that onto (2, 0,
  // 0).
  EXPECT_TRUE(VectorNear(MultiplyVector(m, Vector3(0, 0, 1)), Vector3(2, 0, 0), Tolerance));
}

TEST(Matrix, InverseUndoesTrs) {
  // The scale is uneven and the rotation uses all three axes, so transposing the upper 3x3 would
  // not pass as an inverse.
  Matrix4x4 m = TRS(Vector3(-3, 0.5f, 7), Euler(20, -135, 40), Vector3(0.5f, 3, 1.5f));
  Matrix4x4 inverse = Inverse(m);
  Vector3 p(4, -1, 2);
  EXPECT_TRUE(VectorNear(MultiplyPoint3x4(inverse, MultiplyPoint3x4(m, p)), p, Tolerance));
  EXPECT_TRUE(VectorNear(MultiplyVector(inverse, MultiplyVector(m, p)), p, Tolerance));
  Matrix4x4 product = inverse * m;
  for (int column = 0; column < 4; ++column)
    EXPECT_TRUE(VectorNear(product[column], Matrix4x4(1.0f)[column], Tolerance)) << column;
}

TEST(Matrix, PerspectiveMapsTheFrustumToClipSpace) {
  // 90 degrees vertically, twice as wide as high, near 1, far 100.
  Matrix4x4 p = Perspective(90, 2, 1, 100);
  EXPECT_TRUE(VectorNear(MultiplyPoint(p, Vector3(0, 0, 1)), Vector3(0, 0, -1), Tolerance));
  EXPECT_TRUE(VectorNear(MultiplyPoint(p, Vector3(0, 0, 100)), Vector3(0, 0, 1), Tolerance));
  // The near plane reaches 1 up and 2 to the right; camera +X is screen right.
  EXPECT_TRUE(VectorNear(MultiplyPoint(p, Vector3(2, 1, 1)), Vector3(1, 1, -1), Tolerance));
  // At depth 50 the half width is 100 and the half height 50, giving -1 and -0.5. Depth is (101 -
  // 200 / 50) / 99 = 97 / 99, which is not linear in distance.
  EXPECT_TRUE(VectorNear(MultiplyPoint(p, Vector3(-100, -25, 50)), Vector3(-1, -0.5f, 0.9797980f), Tolerance));
  EXPECT_FLOAT_EQ((p * Vector4(3, 1, 5, 1)).w, 5.0f);
  EXPECT_FLOAT_EQ((p * Vector4(0, 0, -5, 1)).w, -5.0f);  // behind the camera
}

TEST(Matrix, OrthographicMapsTheBoxToClipSpace) {
  Matrix4x4 o = Orthographic(-4, 4, -3, 3, 0.5f, 50);
  EXPECT_TRUE(VectorNear(MultiplyPoint(o, Vector3(0, 0, 0.5f)), Vector3(0, 0, -1), Tolerance));
  EXPECT_TRUE(VectorNear(MultiplyPoint(o, Vector3(4, 3, 50)), Vector3(1, 1, 1), Tolerance));
  // Orthographic depth is linear: 25.25 is the middle of 0.5 to 50 and maps to 0.
  EXPECT_TRUE(VectorNear(MultiplyPoint(o, Vector3(-2, 1.5f, 25.25f)), Vector3(-0.5f, 0.5f, 0), Tolerance));
  EXPECT_FLOAT_EQ((o * Vector4(1, 2, 3, 1)).w, 1.0f);
}

TEST(Matrix, ViewMatrixExpressesTheWorldInCameraSpace) {
  EXPECT_TRUE(VectorNear(MultiplyPoint3x4(ViewMatrix(Vector3(0, 0, -10), IdentityRotation()), Vector3(0)),
                         Vector3(0, 0, 10), Tolerance));
  // At (5, 0, 0) looking along -X: the origin is 5 ahead, +Z world is camera right.
  Quaternion rotation = Euler(0, -90, 0);
  Matrix4x4 view = ViewMatrix(Vector3(5, 0, 0), rotation);
  EXPECT_TRUE(VectorNear(MultiplyPoint3x4(view, Vector3(0)), Vector3(0, 0, 5), Tolerance));
  EXPECT_TRUE(VectorNear(MultiplyPoint3x4(view, Vector3(5, 2, 1)), Vector3(1, 2, 0), Tolerance));
  // A view matrix is the inverse of the camera's own transform at unit scale.
  Matrix4x4 expected = Inverse(TRS(Vector3(5, 0, 0), rotation, Vector3(1)));
  for (int column = 0; column < 4; ++column) EXPECT_TRUE(VectorNear(view[column], expected[column], Tolerance));
}
