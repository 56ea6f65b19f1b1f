/*
 * Picks or blends a camera placement from the list of views and applies it at the start and on
 * each change of aspect ratio. The ratio last applied is remembered, so between changes nothing
 * here overwrites what other controls do to the camera.
 */
#include "app/controls/CameraFraming.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/MathUtils.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::CameraFraming, "CameraFraming")

void FramedView::DeclareFields(Engine::FieldListT<FramedView>& f) {
  f.Add("aspect", &FramedView::aspect);
  f.Add("position", &FramedView::position);
  f.Add("rotation", &FramedView::rotation);
  f.Add("fieldOfView", &FramedView::fieldOfView);
}

void CameraFraming::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("views", &CameraFraming::views);
  f.Add("target", &CameraFraming::target);
}

FramedView CameraFraming::ViewFor(float aspect) const {
  if (views.empty()) return {};
  if (aspect <= views.front().aspect) return views.front();
  for (std::size_t i = 1; i < views.size(); ++i) {
    const FramedView& a = views[i - 1];
    const FramedView& b = views[i];
    // The first view that is not narrower than the screen ends the search, which is why the list
    // must be in increasing order.
    if (aspect > b.aspect) continue;
    // For views at 0.5 and 1.5 an aspect of 1.0 gives t = 0.5, so fields of view of 60 and 40
    // blend to 50. Aspects that do not increase take the second view and avoid a division by zero.
    const float t = b.aspect > a.aspect ? (aspect - a.aspect) / (b.aspect - a.aspect) : 1.0f;
    FramedView view;
    view.aspect = aspect;
    view.position = a.position + (b.position - a.position) * t;
    // Angles do not use the plain formula: halfway between 350 and 10 degrees it would give 180,
    // the opposite direction.
    view.rotation = {Engine::LerpAngle(a.rotation.x, b.rotation.x, t), Engine::LerpAngle(a.rotation.y, b.rotation.y, t),
                     Engine::LerpAngle(a.rotation.z, b.rotation.z, t)};
    view.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    return view;
  }
  return views.back();
}

void CameraFraming::Apply() {
  auto* camera = GetComponent<Engine::Camera>();
  if (!camera || views.empty()) return;
  appliedAspect = camera->Aspect();
  const FramedView view = ViewFor(appliedAspect);
  Engine::Transform& placed = target ? target->transform() : transform();
  placed.SetPosition(view.position);
  placed.SetRotation(Engine::Euler(view.rotation));
  camera->SetFieldOfView(view.fieldOfView);
}

void CameraFraming::Update() {
  const auto* camera = GetComponent<Engine::Camera>();
  if (camera && camera->Aspect() != appliedAspect) Apply();
}

}  // namespace Game
