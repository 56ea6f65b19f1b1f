/*
 * Passes each call to the installed backend or, when there is none, appends it to a recording kept
 * for the current world.
 */
#include "platform/services/HostingPage.h"

#include "platform/engine/World.h"

namespace Engine {
namespace {
struct Recording {
  long long world = 0;
  std::vector<HostingCall> calls;
};
Recording& Recorded() {
  static Recording r;
  // A different world id drops the old list, so calls do not carry over from one world to the
  // next.
  if (r.world != World::Current().Id()) r = {World::Current().Id(), {}};
  return r;
}
std::function<void(const HostingCall&)>& Backend() {
  static std::function<void(const HostingCall&)> backend;
  return backend;
}
}  // namespace

void HostingPage::Call(const std::string& function, std::vector<HostingArgument> arguments) {
  HostingCall call{function, std::move(arguments)};
  if (Backend()) Backend()(call);
  else Recorded().calls.push_back(std::move(call));
}

std::vector<HostingCall> HostingPage::Calls() { return Recorded().calls; }

void HostingPage::SetBackend(std::function<void(const HostingCall&)> backend) { Backend() = std::move(backend); }

}  // namespace Engine
