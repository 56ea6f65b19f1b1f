/*
 * Maps a propagation choice onto the matching GameObject call, with the message name and argument
 * passed through unchanged; a value outside the three enumerators matches no case and sends
 * nothing.
 */
#include "stagetools/touch/TouchMessages.h"

#include "platform/engine/GameObject.h"

namespace StageTools::TouchControls {

void Propagate(const Engine::GameObject& object, PropagationType type, std::string_view message,
               const std::any& argument) {
  switch (type) {
    case PropagationType::SendMessage: object.SendMessage(message, argument); break;
    case PropagationType::SendMessageUpwards: object.SendMessageUpwards(message, argument); break;
    case PropagationType::BroadcastMessage: object.BroadcastMessage(message, argument); break;
  }
}

}  // namespace StageTools::TouchControls
