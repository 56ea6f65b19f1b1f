/*
 * Combines the groups found on an object and its ancestors into one alpha, interaction or ray-cast
 * answer. The answers are computed afresh on each query by a shared upward walk, with nothing
 * cached. Selectables are told when interactivity or the parent cut-off changes, whereas alpha and
 * ray-cast changes are simply seen by the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Selectable.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::CanvasGroup, "CanvasGroup")

void CanvasGroup::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("alpha", &CanvasGroup::alpha);
  // Registered through the setter, so a change made by way of the field list also notifies the
  // selectables; the same goes for ignoreParentGroups.
  f.AddProperty("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
  f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  f.AddProperty("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

namespace {
// Calls visit for every live group from the object upwards until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const Transform* t = &object.transform(); t; t = t->Parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject().Components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || !group->IsLive() || !group->IsActiveAndEnabled()) continue;
      visit(*group);
      // Remembered instead of returning at once, so other groups on the same object still count;
      // only the ancestors are cut off.
      stop = stop || group->IgnoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
  // The neutral start value: without groups the result is 1, and two nested groups of 0.5 give
  // 0.25.
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

void CanvasGroup::SetInteractable(bool value) {
  if (interactable == value) return;
  interactable = value;
  NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (ignoreParentGroups == value) return;
  ignoreParentGroups = value;
  NotifySelectables();
}

void CanvasGroup::NotifySelectables() const {
  if (!gameObject().ActiveInHierarchy()) return;
  for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>()) s->OnCanvasGroupChanged();
}

}  // namespace Engine
