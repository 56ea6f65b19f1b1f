/*
 * Gives a component its shortcuts to the world that owns its object. Delayed calls, routines and
 * enabling are forwarded through owner, so owner must be set before they are used. Message
 * handlers are the exception: they are kept and run in the component itself.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Engine {

Transform& Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  // The flag is not written here; the world receives the component and the new value.
  owner->world().SetComponentEnabled(*this, value);
}

bool Component::IsActiveAndEnabled() const {
  // A component whose destruction was requested no longer counts as active, even while it is still
  // alive.
  return Alive() && enabled && !destroyRequested && owner->ActiveInHierarchy() && !owner->IsAsset();
}

void Component::Invoke(std::string key, float seconds, std::function<void()> call) {
  owner->world().ScheduleCall(*this, std::move(key), seconds, std::move(call));
}

void Component::CancelInvoke() { owner->world().CancelCalls(*this); }
void Component::CancelInvoke(std::string_view key) { owner->world().CancelCalls(*this, key); }
bool Component::IsInvoking(std::string_view key) const { return owner->world().HasCall(*this, key); }

RoutineId Component::StartRoutine(Routine routine) { return owner->world().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { owner->world().StopRoutine(id); }
void Component::StopAllRoutines() { owner->world().StopRoutines(*this); }

void Component::OnMessage(std::string name, std::function<void(const std::any&)> handler) {
  // Names are not checked for duplicates, so two handlers of one name both run, in the order
  // added.
  messageHandlers.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandleMessage(std::string_view name, const std::any& argument) {
  bool handled = false;
  // The index and the fresh size() keep the loop valid when a handler adds another and the vector
  // reallocates.
  for (std::size_t i = 0; i < messageHandlers.size() && Alive(); ++i) {
    if (messageHandlers[i].first != name) continue;
    // The copy keeps the function intact while it runs, even if messageHandlers moves its
    // elements.
    auto handler = messageHandlers[i].second;
    handler(argument);
    handled = true;
  }
  return handled;
}

void Component::DeclareFields(FieldList& fields) {
  fields.AddProperty("enabled", &Component::Enabled, &Component::SetEnabled);
}

}  // namespace Engine
