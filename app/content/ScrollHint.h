#pragma once
// The hint that a text goes on below the visible part of its scroll view: `hint` (an arrow at
// the bottom of the view) is shown exactly while the scroll view's content reaches more than
// a unit below the viewport's bottom edge, so it disappears at the end of the text and never
// shows for a text that fits.
#include "platform/engine/Component.h"

namespace Engine {
class ScrollRect;
}

namespace Game {

class ScrollHint : public Engine::Component {
 public:
  void LateUpdate() override;
  static void DeclareFields(Engine::FieldList& fields);
  // Whether the content goes on below the viewport now.
  bool MoreBelow() const;

  // Scene data.
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::GameObject> hint;
};

}  // namespace Game
