#pragma once
// Changes the mouse cursor while the pointer is over the button (on the Windows player, the
// browser and development hosts).
#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Types.h"
#include "platform/render/Cursor.h"
#include "platform/ui/EventInterfaces.h"

namespace Engine {
class Texture2D;
}

namespace Game {

class CursorButton : public Engine::Component, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
 public:
  bool CursorValid() const;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;
  static void DeclareFields(Engine::FieldList& fields);

  std::shared_ptr<Engine::Texture2D> cursorTexture;
  Engine::CursorMode cursorMode = Engine::CursorMode::Auto;
  Engine::Vector2 hotSpot{0, 0};
};

}  // namespace Game
