/*
 * Sets the button's cursor when the pointer enters and clears it when the pointer leaves, both
 * behind the same check of texture and platform. A button without a texture therefore never
 * touches the cursor, not even on leaving.
 */
#include "app/controls/CursorButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Platform.h"
#include "platform/render/Texture.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::CursorButton, "CursorButton")

void CursorButton::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("cursorTexture", &CursorButton::cursorTexture);
  f.Add("cursorMode", &CursorButton::cursorMode);
  f.Add("hotSpot", &CursorButton::hotSpot);
}

bool CursorButton::CursorValid() const {
  const auto p = Engine::Application::Platform();
  return cursorTexture && (p == Engine::RuntimePlatform::WindowsPlayer || p == Engine::RuntimePlatform::WebGLPlayer ||
                           Engine::Application::IsEditor());
}

void CursorButton::OnPointerEnter(Engine::PointerEventData&) {
  if (CursorValid()) Engine::Cursor::SetCursor(cursorTexture, hotSpot, cursorMode);
}

void CursorButton::OnPointerExit(Engine::PointerEventData&) {
  // The null texture brings back the default cursor, whichever one was shown before the pointer
  // entered.
  if (CursorValid()) Engine::Cursor::SetCursor(nullptr, {0, 0}, cursorMode);
}

}  // namespace Game
