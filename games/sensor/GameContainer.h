#pragma once
// Hosts one game: makes the game whose template is named after the scene the application
// has just loaded, scales it uniformly to fit the container's rectangle, starts it, forwards
// the back action to it and releases it.
#include <string>
#include <vector>

#include "stagetools/ui/layout/RectTransformView.h"

namespace Game {

class GameView;

class GameContainer : public StageTools::UI::RectTransformView {
 public:
  void Init();
  void InitGame();
  void Release();
  void Resize();
  // The game's answer, or true without a game.
  bool Back();
  // The first template named `gameName`, or none.
  GameView* FindGameTemplate(const std::string& gameName) const;
  void RescaleGameInstance();

  GameView* GameInstance() const { return gameInstance.Get(); }
  static void DeclareFields(Engine::FieldList& fields);

  std::vector<Engine::Ref<GameView>> gameTemplates;  // scene data: one per game, named after its scene

 private:
  Engine::Ref<GameView> gameInstance;
};

}  // namespace Game
