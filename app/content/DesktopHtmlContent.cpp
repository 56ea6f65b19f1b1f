#include "app/content/DesktopHtmlContent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RawImage.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::DesktopHtmlContent, "DesktopHtmlContent")

void DesktopHtmlContent::DeclareFields(Engine::FieldList& f) {
  ContentBase::DeclareFields(f);
  f.Add("rawImage", &DesktopHtmlContent::rawImage);
  f.Add("loader", &DesktopHtmlContent::loader);
}

}  // namespace Game
