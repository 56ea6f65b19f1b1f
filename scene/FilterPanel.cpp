/*
 * Builds one switch button per filter layer and slides the panel in and out from its right-hand
 * resting place. Awake parks and deactivates the panel, InitLayers fills it, and a click on the
 * panel button toggles it. Opening and closing only start a slide; Update moves the panel and
 * deactivates it when a closing slide ends. The current panel, the opened flag and the hidden
 * captions are kept per world.
 */
#include "scene/FilterPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scene/FilterConfig.h"
#include "scene/FilterObject.h"
#include "scene/FilterSwitchButton.h"
#include "stagetools/core/PerWorld.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::FilterPanel, "FilterPanel")

namespace {
Engine::Ref<FilterPanel>& CurrentPanel() {
  static StageTools::Core::PerWorldValue<Engine::Ref<FilterPanel>> current;
  return current.Get();
}
}  // namespace

void FilterPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("filterPanelButton", &FilterPanel::filterPanelButton);
  f.Add("content", &FilterPanel::content);
  f.Add("switchButtonTemplate", &FilterPanel::switchButtonTemplate);
}

FilterPanel* FilterPanel::Current() { return CurrentPanel().Get(); }

bool& FilterPanel::FilterPanelOpened() {
  static StageTools::Core::PerWorldValue<bool> panelOpened(false);
  return panelOpened.Get();
}

std::set<std::string>& FilterPanel::HiddenCaptions() {
  static StageTools::Core::PerWorldValue<std::set<std::string>> hidden;
  return hidden.Get();
}

void FilterPanel::HideCaption(const std::string& caption) { HiddenCaptions().insert(caption); }
void FilterPanel::ShowCaption(const std::string& caption) { HiddenCaptions().erase(caption); }
bool FilterPanel::IsCaptionHidden(const std::string& caption) { return HiddenCaptions().count(caption) > 0; }

float FilterPanel::Width() const { return rectTransform ? rectTransform->Width() : 0.0f; }

void FilterPanel::Awake() {
  rectTransform = GetComponent<Engine::RectTransform>();
  // Shifted right by its own width, the closed position that Close slides back to; 0 is the open
  // one.
  if (rectTransform) rectTransform->SetAnchoredPosition({Width(), rectTransform->AnchoredPosition().y});
  opened = false;
  if (switchButtonTemplate) switchButtonTemplate->gameObject().SetActive(false);
  if (filterPanelButton) {
    // Bound here rather than by a message: the closed panel is inactive and gets no messages.
    if (auto* button = filterPanelButton->GetComponent<Engine::Button>()) {
      // The click handler holds a reference rather than a bare pointer, so a click after the panel
      // is gone does nothing.
      Engine::Ref<FilterPanel> self(this);
      button->onClick.Add([self] {
        if (self) self->FilterButtonClickHandler();
      }, this);
    }
    // Stays hidden until InitLayers finds layers to switch.
    filterPanelButton->SetActive(false);
  }
  CurrentPanel() = this;
  // Comes last, after the button is bound and the panel recorded, so it can be found and opened
  // while inactive.
  gameObject().SetActive(false);
}

void FilterPanel::InitLayers() {
  HiddenCaptions().clear();
  std::vector<FilterObject*> remaining = Engine::FindObjectsOfType<FilterObject>();
  const FilterConfig* config = Engine::FindObjectOfType<FilterConfig>();
  // A config with an empty option list turns filtering off even if the scene has filter objects; a
  // missing config does not.
  if (remaining.empty() || (config && config->options.empty())) {
    if (filterPanelButton) filterPanelButton->SetActive(false);
    return;
  }
  if (filterPanelButton) filterPanelButton->SetActive(true);
  if (config) {
    // The config decides order and content: an option without objects still gets a button, and
    // objects whose caption is not listed get none.
    for (const FilterConfigOption& option : config->options) {
      std::vector<FilterObject*> layer;
      for (FilterObject* object : remaining)
        if (object->caption == option.caption) layer.push_back(object);
      CreateSwitchButton(option.caption, layer, option.visible);
    }
    return;
  }
  // Without a config, layers follow the first appearance of their captions. For captions A, B, A
  // the first pass takes both A objects and leaves B for the second.
  while (!remaining.empty()) {
    const std::string caption = remaining.front()->caption;
    std::vector<FilterObject*> layer;
    // Runs backwards because erasing shifts the later elements down; those have been visited
    // already.
    for (std::size_t i = remaining.size(); i-- > 0;) {
      if (remaining[i]->caption != caption) continue;
      layer.push_back(remaining[i]);
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
    }
    CreateSwitchButton(caption, layer, true);
  }
}

FilterSwitchButton* FilterPanel::CreateSwitchButton(const std::string& caption,
                                                    const std::vector<FilterObject*>& objects, bool isOn) {
  // Without a template or a parent no button is made, and the caller gets null.
  if (!switchButtonTemplate || !content) return nullptr;
  auto* button = Engine::Instantiate(switchButtonTemplate.Get(), content.Get());
  // The template was deactivated in Awake, so its copy has to be switched on.
  button->gameObject().SetActive(true);
  button->Init(caption, objects, isOn);
  return button;
}

void FilterPanel::Open() {
  if (opened) return;
  Engine::Log::Info("Filter panel opened");
  FilterPanelOpened() = true;
  opened = true;
  gameObject().SetActive(true);
  // Reopening during a closing slide must clear this, or Update would deactivate the panel once it
  // had slid in.
  closing = false;
  SlideTo(0);
}

void FilterPanel::Close() {
  if (!opened) return;
  Engine::Log::Info("Filter panel closed");
  FilterPanelOpened() = false;
  opened = false;
  // The panel stays active for now, so the slide out can be seen.
  closing = true;
  SlideTo(Width());
}

void FilterPanel::FilterButtonClickHandler() {
  if (opened) Close();
  else Open();
}

void FilterPanel::SlideTo(float x) {
  if (!rectTransform) return;
  // Starts from the present position, so a slide reversed halfway turns back without a jump.
  const Engine::Vector2 from = rectTransform->AnchoredPosition();
  animationEasing.emplace(from, Engine::Vector2(x, from.y), SlideSeconds, StageTools::Easing::EasingType::OutCubic);
}

void FilterPanel::Update() {
  if (!animationEasing || !rectTransform || !animationEasing->Update()) return;
  // The value is applied before the finish check, so the last step reaches the panel before the
  // easing is discarded.
  rectTransform->SetAnchoredPosition(animationEasing->Value());
  if (!animationEasing->Finished()) return;
  animationEasing.reset();
  if (closing) {
    closing = false;
    gameObject().SetActive(false);
  }
}

}  // namespace Game
