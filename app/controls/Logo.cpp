/*
 * Pulses the squares in turn: one shrinks from full size while the one before it grows back. A
 * counter runs up to scaleLimit, and then Swap passes the shrunken square on to grow and draws
 * another to shrink.
 */
#include "app/controls/Logo.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::Logo, "Logo")

void Logo::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("animated", &Logo::animated);
  f.Add("squares", &Logo::squares);
  f.Add("animationSpeedScale", &Logo::animationSpeedScale);
  f.Add("scaleLimit", &Logo::scaleLimit);
}

namespace {
void SetScale(Engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, 1});
}
}  // namespace

void Logo::Swap() {
  // The last frame may have stopped short of full size, so the square is set to exactly 1 before
  // it is let go.
  SetScale(scaleDownTransform.Get(), 1);
  scaleDownTransform = scaleUpTransform;
  // A random square other than the one shrinking back, when the squares hold another (they
  // may all be the same one, or empty references).
  Engine::Transform* next = nullptr;
  const auto other = [this](const Engine::Ref<Engine::Transform>& square) {
    return square.Get() != scaleDownTransform.Get();
  };
  // Without this check the loop below would never end when all entries are the same square.
  if (std::any_of(squares.begin(), squares.end(), other)) {
    do {
      next = squares[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(squares.size())))].Get();
    } while (next == scaleDownTransform.Get());
  }
  scaleUpTransform = next;
  // Puts the chosen square last among its siblings, so UI drawing places it over them.
  if (next) next->SetAsLastSibling();
}

void Logo::Update() {
  if (!animated || squares.size() < 2) return;
  scaleCounter += Engine::Time::DeltaTime() * animationSpeedScale;
  if (scaleCounter >= scaleLimit) {
    scaleCounter = 0;
    Swap();
  }
  // With a limit of 0.2 this square goes from 1 to 0.8 and the other from 0.8 to 1. The roles
  // change at 0.8, so no square jumps at a swap.
  SetScale(scaleUpTransform.Get(), 1 - scaleCounter);
  SetScale(scaleDownTransform.Get(), 1 - scaleLimit + scaleCounter);
}

}  // namespace Game
