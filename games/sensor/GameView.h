#pragma once
// Base of every mini-game: a UI panel made from a template and hosted by the game container.
// The base does nothing when started or released and lets the host go back.
#include "stagetools/ui/layout/RectTransformView.h"

namespace Game {

class GameView : public StageTools::UI::RectTransformView {
 public:
  virtual void Init() {}
  virtual void Release() {}
  // False when the game handled the back action itself.
  virtual bool Back() { return true; }

  static void DeclareFields(Engine::FieldList& fields);
};

// The empty game the tests open.
class GameTest : public GameView {
 public:
  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game
