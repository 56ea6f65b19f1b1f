/*
 * Finds a content view's own rect transform on first use and keeps it for later calls, and exposes
 * the template list to scene data.
 */
#include "app/content/ContentBase.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::ContentTemplates, "ContentTemplates")

Engine::RectTransform* ContentBase::RectTransform() {
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

void ContentTemplates::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("templates", &ContentTemplates::templates);
}

}  // namespace Game
