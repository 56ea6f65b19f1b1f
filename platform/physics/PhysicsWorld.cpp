/*
 * Turns the set of live colliders into trigger events, pointer events and ray cast answers. The
 * constructor hooks two steps into the world's frame phases. StepTriggers rebuilds the overlap
 * list from the current shapes, compares it with the last one and sends exits, then enters.
 * StepPointer casts a ray through the main camera and compares what it meets with the hovered and
 * pressed colliders. Listeners may call back into this class in the middle of a step, so the
 * member state is updated before each round of calls.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/render/Camera.h"

namespace Engine {
namespace {

bool SerialLess(const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); }

// Calls every listener component of the collider's object, while that object is active and
// not being destroyed (listeners may change that as they run).
template <class Listener, class Call>
void Notify(Collider& collider, Call call) {
  Ref<GameObject> object(&collider.gameObject());
  auto reachable = [&] { return object && object->ActiveInHierarchy() && !object->DestroyRequested(); };
  if (!reachable()) return;
  // Handles are collected first, since a call may add or destroy components and so change the list
  // being walked. Before each call the component and the object are checked again: a listener that
  // deactivates the object silences those after it.
  std::vector<Ref<Component>> listeners;
  for (const auto& c : object->Components())
    if (c && c->Alive() && dynamic_cast<Listener*>(c.get())) listeners.emplace_back(c.get());
  for (const auto& ref : listeners)
    if (Component* c = ref.Get(); c && reachable()) call(*dynamic_cast<Listener*>(c));
}

// Trigger events to the listeners of self's object about other, while both exist.
void NotifyTrigger(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
  if (!self || !other) return;
  Notify<TriggerListener>(*self, [&](TriggerListener& l) {
    // An earlier listener of the same object may have destroyed other.
    if (!other) return;
    if (enter) l.OnTriggerEnter(*other);
    else l.OnTriggerExit(*other);
  });
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) {
  // Both callbacks capture this, so the PhysicsWorld must keep its address for as long as the
  // world runs them.
  world.AddSystem(FramePhase::Physics, [this] { StepTriggers(); });
  world.AddSystem(FramePhase::PointerEvents, [this] { StepPointer(); });
}

void PhysicsWorld::Add(Collider& collider) {
  // Inserts by serial, whatever order colliders are enabled in: 5 goes between 3 and 8. Duplicates
  // are not filtered out.
  colliders.insert(std::upper_bound(colliders.begin(), colliders.end(), &collider, SerialLess), &collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
  // The pairs leave overlaps before any exit event goes out, because a listener may cause another
  // Remove, which edits the same vector.
  std::vector<Overlap> ended;
  auto involved = [&](const Overlap& o) { return o.first == &collider || o.second == &collider; };
  std::copy_if(overlaps.begin(), overlaps.end(), std::back_inserter(ended), involved);
  overlaps.erase(std::remove_if(overlaps.begin(), overlaps.end(), involved), overlaps.end());
  for (const Overlap& overlap : ended) EndOverlap(overlap);
}

void PhysicsWorld::EndOverlap(const Overlap& overlap) {
  // A pair can end before its enter events went out, when a listener of an earlier pair disables
  // one of its colliders. It then ends silently, so no exit comes without an enter.
  if (!overlap.entered) return;
  const Ref<Collider> first(overlap.first), second(overlap.second);
  NotifyTrigger(first, second, false);
  NotifyTrigger(second, first, false);
}

void PhysicsWorld::StepTriggers() {
  struct Placed {
    Collider* collider;
    Shape shape;
    Bounds bounds;
  };
  // Shapes and bounds are worked out once per collider, not once per pair.
  std::vector<Placed> placed;
  placed.reserve(colliders.size());
  for (Collider* c : colliders) {
    Shape shape = c->WorldShape();
    placed.push_back({c, shape, BoundsOf(shape)});
  }
  std::vector<Overlap> next;
  for (const Placed& trigger : placed) {
    // At least one side must be a trigger. With triggers 2 and 5 and solid 3, trigger 2 yields the
    // pairs with 3 and 5, and trigger 5 only the one with 3.
    if (!trigger.collider->IsTrigger()) continue;
    for (const Placed& other : placed) {
      // Each pair once: trigger pairs from the earlier trigger's side.
      if (other.collider == trigger.collider || (other.collider->IsTrigger() && SerialLess(other.collider, trigger.collider)))
        continue;
      if (&other.collider->gameObject() == &trigger.collider->gameObject()) continue;
      if (!trigger.bounds.Intersects(other.bounds) || !ShapesOverlap(trigger.shape, other.shape)) continue;
      // Stored lower serial first whichever side is the trigger, so the same pair compares equal
      // to its entry from the previous step.
      const bool triggerFirst = SerialLess(trigger.collider, other.collider);
      next.push_back({triggerFirst ? trigger.collider : other.collider, triggerFirst ? other.collider : trigger.collider, false});
    }
  }
  auto pairLess = [](const Overlap& a, const Overlap& b) {
    return a.first->Serial() != b.first->Serial() ? a.first->Serial() < b.first->Serial()
                                                  : a.second->Serial() < b.second->Serial();
  };
  std::sort(next.begin(), next.end(), pairLess);
  std::vector<Overlap> ended;
  for (const Overlap& old : overlaps) {
    // lower_bound gives the first pair not less than old, which may be a different pair, hence the
    // equality check. A surviving pair keeps its entered flag and gets no second enter event.
    auto it = std::lower_bound(next.begin(), next.end(), old, pairLess);
    if (it != next.end() && it->first == old.first && it->second == old.second) it->entered = old.entered;
    else ended.push_back(old);
  }
  overlaps = std::move(next);
  for (const Overlap& overlap : ended) EndOverlap(overlap);
  // Listeners may end overlaps while they run, so the list is searched again for each pair.
  for (;;) {
    auto it = std::find_if(overlaps.begin(), overlaps.end(), [](const Overlap& o) { return !o.entered; });
    if (it == overlaps.end()) break;
    // Set before the calls so that the loop moves on, and so that a listener ending this overlap
    // still causes exit events. The iterator is not used after the calls, which may erase from the
    // list.
    it->entered = true;
    const Ref<Collider> first(it->first), second(it->second);
    NotifyTrigger(first, second, true);
    NotifyTrigger(second, first, true);
  }
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits;
  for (Collider* c : colliders) {
    // Layer 3 passes when the mask has the bit 1 << 3 = 8.
    if (!(layerMask & (1 << c->gameObject().Layer()))) continue;
    if (c->IsTrigger() && triggers == QueryTriggerInteraction::Ignore) continue;
    RaycastHit hit;
    if (!c->IntersectRay(ray, hit.distance, hit.normal) || hit.distance > maxDistance) continue;
    hit.point = ray.GetPoint(hit.distance);
    hit.collider = c;
    hits.push_back(hit);
  }
  // Stable, so hits at equal distance stay in creation order.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) const {
  const auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

void PhysicsWorld::StepPointer() {
  Ref<Collider> under;
  if (const Camera* camera = Camera::Main()) {
    const Vector2 pointer = Input::MousePosition();
    RaycastHit hit;
    if (camera->PixelRect().Contains(pointer) &&
        Raycast(camera->ScreenPointToRay(pointer), hit, Infinity, camera->CullingMask() & Layers::DefaultRaycastLayers,
                QueryTriggerInteraction::Collide))
      under = hit.collider;
  }
  // Listeners may destroy colliders: every use goes through a handle.
  using L = ColliderPointerListener;
  const bool down = Input::GetMouseButtonDown(0);
  if (down) {
    // A press over nothing clears pressed, so no drag or release events follow it.
    pressed = under;
    if (under) Notify<L>(*under, [](L& l) { l.OnPointerDown(); });
  }
  if (Input::GetMouseButtonUp(0)) {
    // Press and release can fall in the same frame; the collider then gets its down and up events
    // in this one step.
    const Ref<Collider> released = pressed;
    pressed = nullptr;
    if (released && released == under) Notify<L>(*released, [](L& l) { l.OnPointerUpAsButton(); });
    if (released) Notify<L>(*released, [](L& l) { l.OnPointerUp(); });
  } else if (!down && pressed) {
    Notify<L>(*pressed, [](L& l) { l.OnPointerDrag(); });
  }
  if (under != hovered) {
    const Ref<Collider> left = hovered;
    // Stored before the calls; exit goes out before enter.
    hovered = under;
    if (left) Notify<L>(*left, [](L& l) { l.OnPointerExit(); });
    if (under) Notify<L>(*under, [](L& l) { l.OnPointerEnter(); });
  }
  // Also sent in the frame of the enter event, unless a listener has destroyed the collider by
  // now.
  if (under) Notify<L>(*under, [](L& l) { l.OnPointerOver(); });
}

}  // namespace Engine
