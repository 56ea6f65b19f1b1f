#pragma once
// The HTML page view of the Windows and macOS builds: shows nothing.
#include "app/content/ContentBase.h"

namespace Engine {
class GameObject;
class RawImage;
}  // namespace Engine

namespace Game {

class DesktopHtmlContent : public ContentBase {
 public:
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data: the picture a page would be drawn into and its loader.
  Engine::Ref<Engine::RawImage> rawImage;
  Engine::Ref<Engine::GameObject> loader;
};

}  // namespace Game
