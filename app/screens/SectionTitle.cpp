/*
 * Sets the title and fits two rectangles to it, the text's own and that of the object carrying
 * this component. An empty title hides the object, and a later non-empty one shows it again.
 */
#include "app/screens/SectionTitle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::SectionTitle, "SectionTitle")

void SectionTitle::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("titleText", &SectionTitle::titleText);
}

std::string SectionTitle::Text() const { return titleText ? titleText->GetText() : std::string(); }

void SectionTitle::SetText(const std::string& value) {
  gameObject().SetActive(!value.empty());
  if (!titleText) return;
  titleText->SetText(value);
  Engine::RectTransform* text = Engine::RectTransformOf(*titleText);
  Engine::RectTransform* badge = Engine::RectTransformOf(*this);
  if (!text || !badge) return;
  // The text goes first because the badge is sized from its new width: a preferred width of 120
  // makes the badge 150.
  text->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                  Engine::LayoutUtility::GetPreferredWidth(*text));
  badge->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, text->Width() + Padding);
}

}  // namespace Game
