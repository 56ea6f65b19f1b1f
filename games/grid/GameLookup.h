#pragma once
// Lookups that the board's pieces share: the in-game screen, the board camera's input
// switch, the press tracker and the screen texts.
#include <string>

#include "platform/engine/Object.h"

namespace Engine {
class Text;
}

namespace Game::Zivur {

class GUI;
class MouseController;

// The in-game screen, shown or not; none outside the game.
GUI* GameScreen();
// Pauses or resumes the board camera's input (nothing without one).
void SetBoardCameraActive(bool active);
// The controller's press tracker; none before the game started.
const MouseController* PressTracker();
// The last press began over screen UI, or nothing tracks presses.
bool PressBeganOnGui();
// Sets the text when the element exists.
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value);

}  // namespace Game::Zivur
