/*
 * Fills the heading and the text once, in Init, from the scene's values or those of a
 * configuration document.
 */
#include "app/content/TextContent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/services/Xml.h"
#include "platform/ui/Text.h"
#include "stagetools/core/Locale.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::TextContent, "TextContent")

void TextContent::DeclareFields(Engine::FieldList& f) {
  ContentBase::DeclareFields(f);
  f.Add("titleText", &TextContent::titleText);
  f.Add("text", &TextContent::text);
  f.Add("title", &TextContent::title);
  f.Add("htmlKey", &TextContent::htmlKey);
}

void TextContent::Init(const std::any& config) {
  // The cast gives null for a config of another type, which leaves the scene's key and title in
  // place. A missing attribute likewise keeps its old value.
  if (const auto* document = std::any_cast<Engine::XmlDocument>(&config)) {
    const Engine::XmlElement root = document->Root();
    htmlKey = root.AttributeOr("Key", htmlKey);
    title = root.AttributeOr("Title", title);
  }
  if (titleText) titleText->SetText(title);
  if (text) text->SetText(StageTools::Core::Locale::GetHtml(htmlKey));
}

}  // namespace Game
