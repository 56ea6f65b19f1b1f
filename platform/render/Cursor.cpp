/*
 * Keeps the cursor's picture, hotspot, mode and flags together in one subsystem of the current
 * world, so the static setters and getters work on whichever world is current at the moment of the
 * call.
 */
#include "platform/render/Cursor.h"

#include "platform/engine/World.h"
#include "platform/render/EnumNames.h"

PROUD_DEFINE_ENUM_CODEC(Engine::CursorMode, {"Auto", Engine::CursorMode::Auto},
                        {"ForceSoftware", Engine::CursorMode::ForceSoftware})

namespace Engine {
namespace {
struct CursorState {
  std::shared_ptr<Texture2D> texture;
  Vector2 hotspot{0.0f};
  CursorMode mode = CursorMode::Auto;
  bool link = false;
  bool visible = true;
};
CursorState& Current() { return World::Current().Subsystem<CursorState>(); }
}  // namespace

void Cursor::SetCursor(std::shared_ptr<Texture2D> texture, const Vector2& hotspot, CursorMode mode) {
  CursorState& state = Current();
  state.texture = std::move(texture);
  // Without a picture the hotspot becomes zero, whatever was passed in. The test reads the member
  // because the parameter has just been moved from.
  state.hotspot = state.texture ? hotspot : Vector2(0.0f);
  state.mode = mode;
}

const std::shared_ptr<Texture2D>& Cursor::Texture() { return Current().texture; }
Vector2 Cursor::Hotspot() { return Current().hotspot; }
CursorMode Cursor::Mode() { return Current().mode; }
void Cursor::SetLinkCursor(bool value) { Current().link = value; }
bool Cursor::LinkCursor() { return Current().link; }
void Cursor::SetVisible(bool value) { Current().visible = value; }
bool Cursor::Visible() { return Current().visible; }

}  // namespace Engine
