/*
 * Compares the engine's cursor state with a remembered copy and touches the system cursor when
 * something differs. That makes Update cheap enough for a call per frame. The object owns the
 * cursor it made last; SDL's default cursor is not stored here.
 */
#include "platform/backends/sdl/SdlCursor.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/render/Cursor.h"

namespace Engine {

SdlCursor::~SdlCursor() {
  if (cursor) SDL_FreeCursor(cursor);
}

void SdlCursor::Update() {
  // The remembered picture is a weak pointer, so a new texture at a dead one's address still
  // counts as a change.
  const std::shared_ptr<Texture2D>& picture = Cursor::Texture();
  const int currentMode = static_cast<int>(Cursor::Mode());
  const int currentVersion = picture ? picture->Version() : -1;
  if (texture.lock() == picture && currentVersion == version && Cursor::Hotspot() == hotspot && currentMode == mode &&
      Cursor::LinkCursor() == link && Cursor::Visible() == visible)
    return;
  link = Cursor::LinkCursor();
  visible = Cursor::Visible();
  texture = picture;
  version = currentVersion;
  hotspot = Cursor::Hotspot();
  mode = currentMode;

  SDL_Cursor* made = nullptr;
  if (picture && Cursor::Mode() == CursorMode::Auto && picture->Width() > 0 && picture->Height() > 0) {
    // SDL wants rows from the top; the picture keeps them from the bottom.
    const int w = picture->Width(), h = picture->Height();
    std::vector<Color32> rows(picture->Pixels().size());
    // With h = 4, row 0 lands in row 3 and row 1 in row 2.
    for (int y = 0; y < h; ++y)
      std::copy_n(picture->Pixels().begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                  rows.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
    // The surface borrows the memory of rows, which must therefore outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
      made = SDL_CreateColorCursor(surface, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
      SDL_FreeSurface(surface);
    }
    if (!made) Log::Warning(std::string("The cursor picture cannot be shown: ") + SDL_GetError());
  } else if (!picture && link) {
    made = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  }
  // The new cursor is set before the old one is freed, so the one in use is not freed.
  SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
  if (cursor) SDL_FreeCursor(cursor);
  cursor = made;
  SDL_ShowCursor(!visible || (picture && Cursor::Mode() == CursorMode::ForceSoftware) ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace Engine
