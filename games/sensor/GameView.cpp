/*
 * Registers both components under their names and passes each field declaration to the base class,
 * adding no fields.
 */
#include "games/sensor/GameView.h"

#include "platform/engine/ComponentRegistry.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::GameView, "GameView")
PROUD_REGISTER_COMPONENT(Game::GameTest, "GameTest")

void GameView::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }
void GameTest::DeclareFields(Engine::FieldList& f) { GameView::DeclareFields(f); }

}  // namespace Game
