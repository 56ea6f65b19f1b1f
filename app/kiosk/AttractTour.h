#pragma once
// The exhibit running by itself between visitors: an invitation on the screen while the camera
// flies from one camera setup of the overview to the next, resting at each for StopSeconds,
// and back to the overview after the last.
#include <memory>

#include "platform/engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Game {

class TourCamera;

class AttractTour {
 public:
  static constexpr float StopSeconds = 6;

  AttractTour();
  ~AttractTour();
  // Logs "Kiosk: attract" and shows the invitation; the first flight follows after a rest.
  void Start(Engine::GameObject* invitation);
  // Hides the invitation; a flight under way ends where it was going.
  void Stop();
  bool Running() const { return running; }
  // Flights started since Start.
  int StopsVisited() const { return visited; }
  void Update(float deltaTime);

 private:
  bool running = false;
  Engine::Ref<Engine::GameObject> invitation;
  std::unique_ptr<TourCamera> camera;
  float rest = 0;
  int stop = 0;
  int visited = 0;
};

}  // namespace Game
