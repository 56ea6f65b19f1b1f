#pragma once
// The callback without arguments that the puzzle's animations and scripted camera moves call
// when they end.
#include <functional>

namespace Game::Puzzle {

using AnimationCompleteCallback = std::function<void()>;

}  // namespace Game::Puzzle
