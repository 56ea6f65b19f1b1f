#pragma once
// The mouse cursor picture of the current world, read by the desktop backend: none is the
// system's default arrow. The hotspot is the pixel of the picture that points, from its top
// left corner.
#include <memory>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/math/Types.h"
#include "platform/render/Texture.h"

namespace Engine {

// Auto: the system draws the cursor (hardware); ForceSoftware: the renderer draws it.
enum class CursorMode { Auto, ForceSoftware };

class Cursor {
 public:
  // texture none restores the default cursor.
  static void SetCursor(std::shared_ptr<Texture2D> texture, const Vector2& hotspot, CursorMode mode);
  static const std::shared_ptr<Texture2D>& Texture();
  static Vector2 Hotspot();
  static CursorMode Mode();
  // The system's link cursor (a pointing hand) in place of the default arrow; a picture wins.
  static void SetLinkCursor(bool value);
  static bool LinkCursor();
  // Hidden: no cursor is shown at all (an unattended touch screen).
  static void SetVisible(bool value);
  static bool Visible();
};

}  // namespace Engine

PROUD_DECLARE_FIELD_CODEC(Engine::CursorMode)
