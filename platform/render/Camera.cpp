/*
 * Keeps each world's enabled cameras in a list and converts between world, camera, viewport and
 * screen space. OnEnable and OnDisable maintain the list, which Main and AllCameras read. The
 * conversions share two helpers: HalfHeightAt gives the size of the view at a depth, and
 * CameraSpacePoint uses it to place a viewport point, so perspective and orthographic cameras
 * differ in few places. Pixel sizes come from PixelRect at each call, so a change of display or
 * target size takes effect at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/math/MathUtils.h"
#include "platform/math/Matrix.h"
#include "platform/math/Rotation.h"
#include "platform/render/EnumNames.h"

PROUD_DEFINE_ENUM_CODEC(Engine::CameraClearFlags, {"Skybox", Engine::CameraClearFlags::Skybox},
                        {"SolidColor", Engine::CameraClearFlags::SolidColor},
                        {"Depth", Engine::CameraClearFlags::Depth}, {"Nothing", Engine::CameraClearFlags::Nothing})

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Camera, "Camera")

namespace {

// The enabled cameras of a world on active objects, in creation order.
struct CameraList {
  // The pointers do not own the cameras; an entry lasts from OnEnable to OnDisable, and the list
  // stays sorted by serial.
  std::vector<std::pair<long long, Camera*>> cameras;  // (creation serial, camera)
};

long long NextSerial() {
  static long long next = 0;
  return ++next;
}

}  // namespace

// The serial is fixed at construction, not on enabling, so a camera that is disabled and enabled
// again returns to its old place.
Camera::Camera() : serial(NextSerial()) {}

void Camera::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("orthographic", &Camera::orthographic);
  f.Add("fieldOfView", &Camera::fieldOfView);
  f.Add("orthographicSize", &Camera::orthographicSize);
  f.Add("nearClipPlane", &Camera::nearClipPlane);
  f.Add("farClipPlane", &Camera::farClipPlane);
  f.Add("rect", &Camera::rect);
  f.Add("depth", &Camera::depth);
  f.Add("clearFlags", &Camera::clearFlags);
  f.Add("backgroundColor", &Camera::backgroundColor);
  f.Add("cullingMask", &Camera::cullingMask);
  f.Add("targetTexture", &Camera::targetTexture);
}

// Inserts in serial order: with 1 and 4 in the list, camera 3 goes between them. Main relies on
// this order to find the earliest camera.
void Camera::OnEnable() {
  auto& list = gameObject().world().Subsystem<CameraList>().cameras;
  const std::pair<long long, Camera*> entry(serial, this);
  list.insert(std::upper_bound(list.begin(), list.end(), entry,
                               [](const auto& a, const auto& b) { return a.first < b.first; }),
              entry);
}

void Camera::OnDisable() {
  auto& list = gameObject().world().Subsystem<CameraList>().cameras;
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& entry) { return entry.second == this; }),
             list.end());
}

// The tag is compared on each call, so a changed tag counts from the next call on.
Camera* Camera::Main() {
  for (const auto& [created, camera] : World::Current().Subsystem<CameraList>().cameras)
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  AllCameras(cameras);
  return cameras;
}

void Camera::AllCameras(std::vector<Camera*>& cameras) {
  cameras.clear();
  for (const auto& [created, camera] : World::Current().Subsystem<CameraList>().cameras) cameras.push_back(camera);
  // By depth, then creation order (a plain sort: a stable one takes a buffer from the heap).
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    // The serial breaks ties, so the result does not depend on the sort being stable.
    return a->depth != b->depth ? a->depth < b->depth : a->serial < b->serial;
  });
}

Rect Camera::PixelRect() const {
  const float width = targetTexture ? static_cast<float>(targetTexture->Width()) : static_cast<float>(Display::Width());
  const float height =
      targetTexture ? static_cast<float>(targetTexture->Height()) : static_cast<float>(Display::Height());
  // The edges are ordered first, so a rectangle of negative size works too, and then clamped one
  // by one, which cuts the rectangle rather than moving it. On an 800 pixel wide target, x 0.75
  // with width 0.5 runs from 0.75 to 1.25, is cut to 1 and covers pixels 600 to 800.
  const float xMin = Clamp01(std::min(rect.XMin(), rect.XMax())), xMax = Clamp01(std::max(rect.XMin(), rect.XMax()));
  const float yMin = Clamp01(std::min(rect.YMin(), rect.YMax())), yMax = Clamp01(std::max(rect.YMin(), rect.YMax()));
  return Rect::MinMaxRect(xMin * width, yMin * height, xMax * width, yMax * height);
}

// The fallback of 1 avoids a division by zero here and a zero aspect in the callers, one of which
// divides by it.
float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.Width() > 0.0f && pixels.Height() > 0.0f ? pixels.Width() / pixels.Height() : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (!orthographic) return Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
  const float halfWidth = orthographicSize * Aspect();
  // The qualifier is needed because the member Orthographic() hides the free function. With size 5
  // and a 1600 x 900 viewport, halfWidth is about 8.89.
  return Engine::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  return ViewMatrix(transform().Position(), transform().Rotation());
}

// At 60 degrees and depth 10 this is 10 x tan(30 degrees), about 5.77. A negative depth gives a
// negative result in perspective, while an orthographic camera ignores the depth.
float Camera::HalfHeightAt(float depthAlongForward) const {
  return orthographic ? orthographicSize : depthAlongForward * std::tan(fieldOfView * 0.5f * Deg2Rad);
}

// Maps 0..1 to -1..1 and scales by the visible half size: x 0.75 with half height 5 and aspect 2
// gives 0.5 x 5 x 2 = 5.
Vector3 Camera::CameraSpacePoint(const Vector3& v) const {
  const float halfHeight = HalfHeightAt(v.z);
  return {(2.0f * v.x - 1.0f) * halfHeight * Aspect(), (2.0f * v.y - 1.0f) * halfHeight, v.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewportPoint) const {
  const Quaternion rotation = transform().Rotation();
  const Vector3 position = transform().Position();
  const Vector3 onNear = CameraSpacePoint(Vector3(viewportPoint.x, viewportPoint.y, nearClipPlane));
  // In perspective a point's x and y grow in proportion to its depth, so the point at depth 1 lies
  // on the line from the eye through onNear and serves as the direction.
  const Vector3 direction = orthographic ? Vector3(0, 0, 1) : CameraSpacePoint(Vector3(viewportPoint.x, viewportPoint.y, 1.0f));
  return Ray(position + rotation * onNear, rotation * direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
  return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
  return transform().Position() + transform().Rotation() * CameraSpacePoint(viewportPoint);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

// Undoes ViewportToWorldPoint: takes off the position, then the rotation, then the scaling of
// CameraSpacePoint.
Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
  const Vector3 local = Inverse(transform().Rotation()) * (worldPoint - transform().Position());
  // The perspective half height is 0 at this depth and would be a divisor below; the orthographic
  // one does not depend on depth.
  if (!orthographic && local.z == 0.0f) return {0.5f, 0.5f, 0.0f};
  // A perspective projection divides by the depth, so points behind the camera come out mirrored.
  const float halfHeight = HalfHeightAt(local.z);
  // With 90 degrees and aspect 1, local x 1 gives 0.55 at depth 10 but 0.45 at depth -10, where
  // halfHeight is negative.
  return {(local.x / (halfHeight * Aspect()) + 1.0f) * 0.5f, (local.y / halfHeight + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
  return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screenPoint) const {
  const Rect pixels = PixelRect();
  // An empty rectangle divides by 1 instead of 0, so the result stays finite.
  const float width = pixels.Width() > 0.0f ? pixels.Width() : 1.0f;
  const float height = pixels.Height() > 0.0f ? pixels.Height() : 1.0f;
  return {(screenPoint.x - pixels.X()) / width, (screenPoint.y - pixels.Y()) / height, screenPoint.z};
}

// Inverse of ScreenToViewportPoint unless the rectangle is empty; then its zero size sends every
// finite point to the rectangle's corner.
Vector3 Camera::ViewportToScreenPoint(const Vector3& viewportPoint) const {
  const Rect pixels = PixelRect();
  return {pixels.X() + viewportPoint.x * pixels.Width(), pixels.Y() + viewportPoint.y * pixels.Height(),
          viewportPoint.z};
}

// Errs towards true: a box outside the view volume still passes when no single plane has it wholly
// on its outer side.
bool Camera::IsInView(const Bounds& worldBounds) const {
  // The six clip planes of projection x view: w +- x, w +- y, w +- z >= 0 inside.
  const Matrix4x4 m = ProjectionMatrix() * WorldToCameraMatrix();
  // The matrix is indexed by column first, so a row is gathered across the four columns.
  auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  const Vector4 w = row(3);
  // Built from the combined matrix, the planes are in world space, so the box needs no transform.
  // They are not normalised, which is enough because only the sign is tested.
  const Vector4 planes[6] = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
  const Vector3 center = worldBounds.Center(), extents = worldBounds.Extents();
  for (const Vector4& plane : planes) {
    const Vector3 normal(plane);
    // The box corner farthest along the plane's normal.
    const Vector3 corner = center + Vector3(normal.x >= 0 ? extents.x : -extents.x, normal.y >= 0 ? extents.y : -extents.y,
                                            normal.z >= 0 ? extents.z : -extents.z);
    // If even this corner is outside the plane, the whole box is.
    if (glm::dot(normal, corner) + plane.w < 0.0f) return false;
  }
  return true;
}

}  // namespace Engine
