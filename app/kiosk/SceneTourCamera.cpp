#include "app/kiosk/TourCamera.h"

namespace Game {

// The scenes have no scene camera control to fly yet: the tour shows the invitation only.
std::unique_ptr<TourCamera> FindTourCamera() { return nullptr; }

}  // namespace Game
