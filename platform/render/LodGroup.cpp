/*
 * Picks which renderers of a model are enabled from its apparent height on the main camera.
 * Refresh sorts the renderers into levels by the names of their parents, and LateUpdate measures
 * level 0, compares the height with the thresholds and calls Show when the level changes.
 */
#include "platform/render/LodGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::LodGroup, "LodGroup")

int LodGroup::LevelOfName(const std::string& name) {
  if (name.size() < 4 || name.compare(0, 3, "LOD") != 0) return 0;
  // Reads at most three digits, so the number stays small: "LOD1.001" gives 1, while "LOD1234"
  // stops at the 4, which is not a dot, and gives 0.
  std::size_t end = 3;
  while (end < name.size() && end < 6 && name[end] >= '0' && name[end] <= '9') ++end;
  if (end == 3 || (end < name.size() && name[end] != '.')) return 0;
  return std::atoi(name.substr(3, end - 3).c_str());
}

void LodGroup::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("screenHeights", &LodGroup::screenHeights);
}

void LodGroup::Start() { Refresh(); }

void LodGroup::Refresh() {
  members.clear();
  levels = 1;
  // Matches no level, so the next LateUpdate calls Show even if the level comes out the same.
  current = -1;
  const Transform* root = &transform();
  for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) {
    int level = 0;
    // The walk goes on up to the root, so the outermost name wins: LOD2 inside LOD1 counts as
    // level 1.
    for (const Transform* t = &renderer->transform(); t && t != root; t = t->Parent())
      if (const int named = LevelOfName(t->gameObject().Name()); named > 0) level = named;
    members.push_back({renderer, level});
    levels = std::max(levels, level + 1);
  }
}

float LodGroup::ScreenHeight() const {
  const Camera* camera = Camera::Main();
  Bounds bounds;
  bool any = false;
  for (const Member& m : members) {
    // Only level 0 is measured, so that switching levels cannot change the height that chose them.
    if (m.level != 0 || !m.renderer) continue;
    const Bounds b = m.renderer->GetBounds();
    if (any) bounds.Encapsulate(b);
    else bounds = b;
    any = true;
  }
  if (!camera || !any) return 1.0f;
  const float diameter = 2.0f * glm::length(bounds.Extents());
  if (camera->Orthographic()) return diameter / (2.0f * std::max(camera->OrthographicSize(), 1e-6f));
  const float distance = glm::length(bounds.Center() - camera->transform().Position());
  // With a diameter of 2, a distance of 10 and a 60 degree view, half the height is about 5.77 and
  // the result 0.17: level 1 with the default thresholds.
  const float halfHeight = distance * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
  return diameter / (2.0f * std::max(halfHeight, 1e-6f));
}

void LodGroup::LateUpdate() {
  if (members.empty()) return;
  const float height = ScreenHeight();
  int level = 0;
  while (level < static_cast<int>(screenHeights.size()) && height < screenHeights[static_cast<std::size_t>(level)]) ++level;
  // The nearest level the model has.
  level = std::min(level, levels - 1);
  // Steps down over gaps: with only levels 0 and 2, a wanted level 1 becomes 0.
  while (level > 0 && std::none_of(members.begin(), members.end(), [&](const Member& m) { return m.level == level; }))
    --level;
  if (level != current) Show(level);
}

void LodGroup::Show(int level) {
  current = level;
  for (const Member& m : members)
    if (m.renderer) m.renderer->SetEnabled(m.level == level);
}

}  // namespace Engine
