#pragma once
// A click target: onClick is raised by a click with the left button while the button is
// interactable, after the messages wired in content.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/ui/MessageBinding.h"
#include "platform/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  std::vector<MessageBinding> onClickMessages;

  void OnPointerClick(PointerEventData& eventData) override;
  static void DeclareFields(FieldList& fields);
};

}  // namespace Engine
