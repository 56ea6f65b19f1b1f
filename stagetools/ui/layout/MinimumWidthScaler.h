#pragma once
// Keeps a rectangle's layout at least `minWidth` units wide: on a parent narrower than that
// (a phone held upright) it scales itself down uniformly by parent width / minWidth, and a
// rectangle stretched across its parent is widened by the inverse (its horizontal size delta
// is set each frame from the authored one), so its children are laid out as on a parent of
// minWidth and the whole still covers what it covered as authored. On a wider parent the
// scale is 1.
#include "platform/engine/Component.h"

namespace StageTools::UI {

class MinimumWidthScaler : public Engine::Component {
 public:
  float minWidth = 0;

  void Awake() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  float authoredSizeDelta = 0;
};

}  // namespace StageTools::UI
