/*
 * Works out which part of the screen the masks above an object leave visible. ClipRect climbs from
 * the object to the root and intersects the screen rectangles of the active masks it meets;
 * IsVisibleAt tests a point against the result.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::RectMask2D, "RectMask2D")

Rect RectMask2D::ScreenRect() const {
  const RectTransform* rect = RectTransformOf(*this);
  return rect ? RectTransformUtility::ScreenRect(*rect) : Rect();
}

std::optional<Rect> RectMask2D::ClipRect(const GameObject& object) {
  std::optional<Rect> clip;
  for (const Transform* t = &object.transform(); t; t = t->Parent())
    for (const auto& c : t->gameObject().Components()) {
      const auto* mask = dynamic_cast<const RectMask2D*>(c.get());
      if (!mask || !mask->IsLive() || !mask->IsActiveAndEnabled()) continue;
      const Rect r = mask->ScreenRect();
      if (!clip) {
        clip = r;
        continue;
      }
      const float xMin = std::max(clip->XMin(), r.XMin()), yMin = std::max(clip->YMin(), r.YMin());
      const float xMax = std::min(clip->XMax(), r.XMax()), yMax = std::min(clip->YMax(), r.YMax());
      // Masks that don't overlap give an empty rectangle, not a negative one: x ranges 0..10 and
      // 20..30 yield xMin 20 and xMax 10, which is raised to 20. The result still counts as a
      // clip.
      clip = Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
    }
  return clip;
}

bool RectMask2D::IsVisibleAt(const GameObject& object, const Vector2& screenPoint) {
  const auto clip = ClipRect(object);
  if (!clip) return true;
  // The edges count as inside.
  return screenPoint.x >= clip->XMin() && screenPoint.x <= clip->XMax() && screenPoint.y >= clip->YMin() &&
         screenPoint.y <= clip->YMax();
}

}  // namespace Engine
