#pragma once
// Keeps a rectangle's layout at least `minWidth` x `minHeight` units (0: no minimum on that
// axis): where the room it has is smaller (a phone held upright) it scales itself down
// uniformly by the tighter of room / minimum, and on an axis where it is stretched across its
// parent it is enlarged by the inverse (its size delta on that axis is set each frame from the
// authored one), so its children are laid out as in the minimum size and the whole still covers
// what it covered as authored. A rectangle of fixed size has the whole parent as its room. With
// room enough the scale is 1.
#include "platform/engine/Component.h"
#include "platform/math/Types.h"

namespace StageTools::UI {

class MinimumSizeScaler : public Engine::Component {
 public:
  float minWidth = 0;
  float minHeight = 0;

  void Awake() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::Vector2 authoredSizeDelta{0, 0};
};

}  // namespace StageTools::UI
