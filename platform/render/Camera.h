#pragma once
// A camera renders the objects of its culling mask along its transform's forward (+z) with
// +x to the right and +y up, into its normalised viewport rectangle of the screen (or of its
// target texture). Perspective cameras have a vertical field of view in degrees; orthographic
// ones an orthographic size = half the visible height in world units; the width follows the
// aspect of the pixel viewport. Drawing is the renderer backend's job: it walks AllCameras().
//
// Coordinates: screen points in pixels with (0, 0) at the bottom left (y up); viewport points
// 0..1 across the camera's rectangle; in both, z is the depth in world units along the
// camera's forward (negative behind the camera). The transform's scale plays no part.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Types.h"
#include "platform/render/RenderTexture.h"

namespace Engine {

enum class CameraClearFlags {
  Skybox = 1,      // the render settings' sky
  SolidColor = 2,  // the background colour
  Depth = 3,       // depth only: draws over the cameras before it
  Nothing = 4,
};

class Camera : public Component {
 public:
  Camera();

  // The first camera (in creation order) that is enabled, on an active object and tagged
  // "MainCamera"; none when there is no such camera.
  static Camera* Main();
  // Every enabled camera on an active object, by depth (lowest first, drawn first), cameras of
  // equal depth in creation order.
  static std::vector<Camera*> AllCameras();
  // The same into out, keeping its storage.
  static void AllCameras(std::vector<Camera*>& out);

  bool Orthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float degrees) { fieldOfView = degrees; }
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  float NearClipPlane() const { return nearClipPlane; }
  void SetNearClipPlane(float value) { nearClipPlane = value; }
  float FarClipPlane() const { return farClipPlane; }
  void SetFarClipPlane(float value) { farClipPlane = value; }
  // Normalised viewport rectangle (0, 0, 1, 1 = the whole target).
  const Rect& ViewportRect() const { return rect; }
  void SetViewportRect(const Rect& value) { rect = value; }
  float Depth() const { return depth; }
  void SetDepth(float value) { depth = value; }
  CameraClearFlags ClearFlags() const { return clearFlags; }
  void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
  const Color& BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(const Color& value) { backgroundColor = value; }
  int CullingMask() const { return cullingMask; }
  void SetCullingMask(int mask) { cullingMask = mask; }
  // None renders to the screen.
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture = std::move(texture); }

  // The viewport rectangle (clamped to 0..1) in pixels of the screen or the target texture.
  Rect PixelRect() const;
  // Width / height of the pixel rectangle (1 for an empty one).
  float Aspect() const;

  // Camera space (left-handed, looking along +z) to OpenGL clip space, and world to camera.
  Matrix4x4 ProjectionMatrix() const;
  Matrix4x4 WorldToCameraMatrix() const;

  // Rays start on the near plane and have unit directions: through the eye for a perspective
  // camera, along forward for an orthographic one. The z of the point is ignored.
  Ray ScreenPointToRay(const Vector3& screenPoint) const;
  Ray ScreenPointToRay(const Vector2& screenPoint) const { return ScreenPointToRay(Vector3(screenPoint, 0.0f)); }
  Ray ViewportPointToRay(const Vector3& viewportPoint) const;
  // The world point at the given depth (z) under the screen or viewport point. At depth 0 a
  // perspective camera gives its own position for every point.
  Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
  // x, y where the point appears (0..1 across the viewport, or pixels), z its depth in front
  // of the camera. A point at depth 0 is reported at the centre.
  Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
  Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
  Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;

  // Whether any part of the box may lie inside the view volume (between the clip planes).
  bool IsInView(const Bounds& worldBounds) const;

  static void DeclareFields(FieldList& fields);
  void OnEnable() final;
  void OnDisable() final;

 private:
  // The camera-space point at the viewport point and depth.
  Vector3 CameraSpacePoint(const Vector3& viewportPoint) const;
  // Half the visible height at the given depth.
  float HalfHeightAt(float depthAlongForward) const;

  bool orthographic = false;
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0, 0, 1, 1};
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color::Black();
  int cullingMask = ~0;
  std::shared_ptr<RenderTexture> targetTexture;
  long long serial;  // creation order
};

}  // namespace Engine

PROUD_DECLARE_FIELD_CODEC(Engine::CameraClearFlags)
