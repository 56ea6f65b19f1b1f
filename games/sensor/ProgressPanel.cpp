/*
 * Reads and writes the slider only when there is one: a missing slider reads as 0, and a written
 * 1.3 is stored as 1.
 */
#include "games/sensor/ProgressPanel.h"

#include <algorithm>

#include "platform/engine/Fields.h"

namespace Game {

void ProgressPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("text", &ProgressPanel::text);
  f.Add("progressText", &ProgressPanel::progressText);
  f.Add("slider", &ProgressPanel::slider);
}

float ProgressPanel::Value() const { return slider ? slider->Value() : 0.0f; }

void ProgressPanel::SetValue(float value) {
  if (slider) slider->SetValue(std::clamp(value, 0.0f, 1.0f));
}

}  // namespace Game
