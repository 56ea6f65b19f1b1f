#pragma once
// The developer harness: a scene that loads the game's scene "GameZivur" additively and
// starts the game as the application would, with a rectangle standing in for the game screen.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Canvas;
}
namespace Game {
class GameZivur;
}

namespace Game::Zivur {

class GameZivurDevel : public Engine::Component {
 public:
  Engine::Ref<Game::GameZivur> gameZivur;
  Engine::Ref<Engine::Canvas> canvas;

  void Start() override;
  Engine::Routine Startup();
  // The canvas scale of the platform's density, logged.
  void SetCanvasScaleFromDpi();
  static float UpdateCanvasScaleFromTabletDiagonal(float canvasScale);
  static void DeclareFields(Engine::FieldList& fields);
};

// Keeps its rectangle at the screen's pixel size.
class GameScreenDevel : public Engine::Component {
 public:
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Zivur
