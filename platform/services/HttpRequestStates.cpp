/*
 * Maps each request state to the text of its enumerator. The switch has no default branch, so a
 * value outside the enum, such as 9 cast to it, falls through to the final "Unknown".
 */
#include "platform/services/HttpClient.h"

namespace Engine {

const char* HTTPRequestStateName(HTTPRequestStates state) {
  switch (state) {
    case HTTPRequestStates::Initial: return "Initial";
    case HTTPRequestStates::Queued: return "Queued";
    case HTTPRequestStates::Processing: return "Processing";
    case HTTPRequestStates::Finished: return "Finished";
    case HTTPRequestStates::Error: return "Error";
    case HTTPRequestStates::Aborted: return "Aborted";
    case HTTPRequestStates::ConnectionTimedOut: return "ConnectionTimedOut";
    case HTTPRequestStates::TimedOut: return "TimedOut";
  }
  return "Unknown";
}

}  // namespace Engine
