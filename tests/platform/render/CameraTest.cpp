/*
 * Checks a Camera's conversions between world, viewport and screen, the choice of the main camera,
 * renderer visibility and loading from a scene. Expected values are worked out by hand from the
 * screen size, a half angle of 30 degrees and a near plane at 0.3, or come from a second path such
 * as the projection matrix. Screen points have their origin at the bottom left, and their z is the
 * distance in front of the camera in world units. Most tests run no frames: the camera has to
 * answer from its present transform and settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Platform.h"
#include "platform/math/Matrix.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {

class CameraTest : public TestSupport::EngineTest {
 protected:
  // A camera on the default 1280 x 800 screen.
  Camera* MakeCamera(const Vector3& position, const Vector3& euler, const char* name = "Camera") {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(euler);
    return object->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, RayThroughTheScreenCentreIsTheForwardAxis) {
  Camera* camera = MakeCamera({1, 2, 3}, {30, 45, 0});
  // Half of 1280 x 800, the one pixel position whose ray does not depend on the field of view.
  const Ray ray = camera->ScreenPointToRay(Vector2(640, 400));
  EXPECT_TRUE(VectorNear(ray.Direction(), camera->transform().Forward(), 1e-6f));
  // The ray starts on the near plane (0.3 in front of the camera).
  EXPECT_TRUE(VectorNear(ray.Origin(), Vector3(1, 2, 3) + camera->transform().Forward() * 0.3f, 1e-5f));
}

TEST_F(CameraTest, ViewportRectangleMovesTheCentre) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  // The left half of the screen is 640 x 800 pixels, an aspect of 0.8, and its centre is pixel
  // (320, 400). Screen coordinates still count from the corner of the whole screen, not of the
  // rectangle.
  camera->SetViewportRect(Rect(0, 0, 0.5f, 1));
  EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 640, 800));
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.8f);
  EXPECT_TRUE(VectorNear(camera->ScreenPointToRay(Vector2(320, 400)).Direction(), Vector3(0, 0, 1), 1e-6f));
  // The right edge of the left half: at depth 10 it lies 10 tan 30 x 0.8 = 4.6188 to the right.
  EXPECT_TRUE(VectorNear(camera->ScreenToWorldPoint({640, 400, 10}), Vector3(4.618802f, 0, 10), 1e-4f));
  EXPECT_TRUE(VectorNear(camera->WorldToScreenPoint({4.618802f, 0, 10}), Vector3(640, 400, 10), 1e-3f));
}

TEST_F(CameraTest, ViewportDepthIsNegativeBehindTheCamera) {
  Camera* camera = MakeCamera({0, 0, -10}, {0, 0, 0});
  EXPECT_TRUE(VectorNear(camera->WorldToViewportPoint({0, 0, 0}), Vector3(0.5f, 0.5f, 10), 1e-6f));
  EXPECT_LT(camera->WorldToViewportPoint({0, 0, -12}).z, 0.0f);
  // Depth is measured along the forward axis, -12 - (-10) = -2; the sideways offset of 3 and 1
  // does not enter into it.
  EXPECT_FLOAT_EQ(camera->WorldToViewportPoint({3, 1, -12}).z, -2.0f);
  // Turned round (yaw 180) the same point is in front.
  camera->transform().SetEulerAngles({0, 180, 0});
  EXPECT_NEAR(camera->WorldToViewportPoint({0, 0, -12}).z, 2.0f, 1e-5f);
}

TEST_F(CameraTest, PerspectiveConversionsAgreeWithTheProjectionMatrix) {
  Camera* camera = MakeCamera({5, -1, 2}, {10, 200, 5});
  camera->SetFieldOfView(45);
  // Ties the conversion methods to the matrices, so that what is picked on the screen and what the
  // matrices project cannot drift apart. The camera is turned about all three axes and its field
  // of view changed, so no term drops out by being zero.
  const Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
  for (const Vector3 screen : {Vector3(0, 0, 1), Vector3(1280, 800, 50), Vector3(100, 700, 7.5f)}) {
    const Vector3 world = camera->ScreenToWorldPoint(screen);
    EXPECT_TRUE(VectorNear(camera->WorldToScreenPoint(world), screen, 2e-3f));
    const Vector3 ndc = MultiplyPoint(viewProjection, world);
    const Vector3 viewport = camera->ScreenToViewportPoint(screen);
    // The viewport runs from 0 to 1 and normalized device coordinates from -1 to 1, hence x 2 - 1.
    // The z values are left out because the viewport's z is a distance, not a projected depth.
    EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, 1e-4f);
    EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, 1e-4f);
  }
}

TEST_F(CameraTest, PerspectiveScreenToWorldAtDepthZeroIsTheCameraPosition) {
  Camera* camera = MakeCamera({4, 5, 6}, {20, 70, 0});
  // All lines of sight of a perspective camera meet in its position, so at depth 0 the pixel no
  // longer matters.
  for (const Vector2 p : {Vector2(0, 0), Vector2(640, 400), Vector2(1280, 13)})
    EXPECT_TRUE(VectorNear(camera->ScreenToWorldPoint(Vector3(p, 0)), Vector3(4, 5, 6), 1e-5f));
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeightAndTheWidthFollowsTheAspect) {
  Display::SetSize(800, 600);
  Camera* camera = MakeCamera({10, 20, -5}, {0, 0, 0});
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(300);
  // Size 300 makes the view 600 high, and the aspect 800 / 600 makes it 800 wide. The right edge
  // is therefore at 10 + 400 = 410, the left at 10 - 400 = -390 and the top at 20 + 300 = 320;
  // depth 5 from z -5 gives z 0.
  EXPECT_TRUE(VectorNear(camera->ScreenToWorldPoint({800, 300, 5}), Vector3(410, 20, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(camera->ScreenToWorldPoint({0, 600, 5}), Vector3(-390, 320, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(camera->WorldToViewportPoint({-390, 20, 0}), Vector3(0, 0.5f, 5), 1e-6f));
  // Rays run parallel to forward from the near plane under the point.
  const Ray ray = camera->ScreenPointToRay(Vector2(800, 600));
  EXPECT_TRUE(VectorNear(ray.Direction(), Vector3(0, 0, 1), 1e-6f));
  // The near plane lies at -5 + 0.3 = -4.7.
  EXPECT_TRUE(VectorNear(ray.Origin(), Vector3(410, 320, -4.7f), 1e-3f));
}

TEST_F(CameraTest, TargetTextureGivesThePixelsAndTheAspect) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  camera->SetTargetTexture(std::make_shared<RenderTexture>(256, 128, 16));
  // The rectangle is applied to the 256 x 128 texture and not to the screen: its right half starts
  // at 128 and is 128 x 128, so the aspect is 1 and the centre is (192, 64).
  camera->SetViewportRect(Rect(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(camera->PixelRect(), Rect(128, 0, 128, 128));
  EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
  EXPECT_TRUE(VectorNear(camera->ScreenPointToRay(Vector2(192, 64)).Direction(), Vector3(0, 0, 1), 1e-6f));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  Camera* untagged = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
  Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0}, "First");
  Camera* second = MakeCamera({0, 0, 0}, {0, 0, 0}, "Second");
  first->gameObject().SetTag("MainCamera");
  second->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), first);
  first->gameObject().SetActive(false);
  // An inactive object or a disabled camera is passed over and the next tagged one takes its
  // place; untagged cameras are not a fallback, so the result can be null.
  EXPECT_EQ(Camera::Main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  first->gameObject().SetActive(true);
  EXPECT_EQ(Camera::Main(), first);

  untagged->SetDepth(5);
  first->SetDepth(-1);
  second->SetEnabled(true);
  // Sorted by rising depth and not by creation, which was untagged, first, second. The second
  // camera keeps its default depth, which falls between -1 and 5. The list holds untagged cameras
  // too.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{first, second, untagged}));
  Destroy(&first->gameObject());
  Frames(1);
  EXPECT_EQ(Camera::Main(), second);
}

TEST_F(CameraTest, RendererIsVisibleInsideAnEnabledCameraViewOfItsLayer) {
  Camera* camera = MakeCamera({0, 0, -10}, {0, 0, 0});
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Box());
  auto* renderer = box->AddComponent<MeshRenderer>();
  // No frame runs between the moves and the checks, so IsVisible must follow the present positions
  // and not what was drawn last.
  EXPECT_TRUE(renderer->IsVisible());
  box->transform().SetPosition({0, 0, -11});  // behind the camera
  EXPECT_FALSE(renderer->IsVisible());
  box->transform().SetPosition({0, 0, -9.5f});  // reaches through the near plane
  EXPECT_TRUE(renderer->IsVisible());
  box->transform().SetPosition({12, 0, 0});  // beyond the right edge (10 tan 30 x 1.6 = 9.24)
  EXPECT_FALSE(renderer->IsVisible());
  box->transform().SetPosition({0, 0, 0});
  // Clears bit 8 and leaves the other layers on. The box is back in the middle of the view, so
  // only its layer can hide it.
  camera->SetCullingMask(~(1 << 8));
  box->SetLayer(8);
  EXPECT_FALSE(renderer->IsVisible());
  box->SetLayer(0);
  // Layer 0 is in the mask again, which leaves the disabled renderer as the only reason to be
  // invisible.
  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->IsVisible());
}

TEST_F(CameraTest, CamerasLoadFromSceneFiles) {
  dir.Write("content/scenes/Board.json", R"({"objects": [{"name": "BoardCamera", "tag": "MainCamera",
    "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 300, "rect": [0, 0, 1, 0.9],
                    "clearFlags": "SolidColor", "backgroundColor": "#102030", "depth": 2, "cullingMask": 1,
                    "targetTexture": {"width": 64, "height": 32, "depth": 16}}]}]})");
  ASSERT_TRUE(world->LoadScene("Board"));
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 300);
  EXPECT_EQ(camera->ViewportRect(), Rect(0, 0, 1, 0.9f));
  EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::SolidColor);
  // The last pair of hex digits is blue: 0x30 is 48, and 48 / 255 = 0.188.
  EXPECT_NEAR(camera->BackgroundColor().b, 0x30 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(camera->Depth(), 2);
  EXPECT_EQ(camera->CullingMask(), 1);
  ASSERT_NE(camera->TargetTexture(), nullptr);
  EXPECT_EQ(camera->TargetTexture()->Width(), 64);
  EXPECT_EQ(camera->TargetTexture()->Depth(), 16);
  // The scene names no format for the texture, so this is the default.
  EXPECT_EQ(camera->TargetTexture()->Format(), RenderTextureFormat::ARGB32);
}

}  // namespace
