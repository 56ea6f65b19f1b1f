/*
 * Delivers the messages that content binds to a control's event, in list order, skipping a binding
 * whose target is unset or gone.
 */
#include "platform/ui/MessageBinding.h"

namespace Engine {

void MessageBinding::DeclareFields(FieldListT<MessageBinding>& f) {
  f.Add("target", &MessageBinding::target);
  f.Add("message", &MessageBinding::message);
  f.Add("argument", &MessageBinding::argument);
}

void MessageBinding::Send() const {
  if (GameObject* object = target.Get()) {
    if (argument.empty()) object->SendMessage(message);
    else object->SendMessage(message, std::any(argument));
  }
}

void MessageBinding::SendAll(const std::vector<MessageBinding>& bindings) {
  const auto copy = bindings;  // a handler may rewire the control
  // Bindings that a handler adds or removes count from the next event on.
  for (const auto& binding : copy) binding.Send();
}

}  // namespace Engine
