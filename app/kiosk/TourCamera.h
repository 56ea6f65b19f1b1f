#pragma once
// What the attract tour needs from an explorable scene: the camera setups of its overview that
// lead nowhere else (activating a setup with a detail scene or a game would load it), the main
// one first, and a flight to one of them with the location-point labels shown.
#include <memory>

namespace Game {

class TourCamera {
 public:
  virtual ~TourCamera() = default;
  // False once the scene it belongs to is gone.
  virtual bool Alive() const = 0;
  virtual int StopCount() const = 0;
  virtual void FlyTo(int stop) = 0;
  virtual bool Flying() const = 0;
};

// The tour camera of the loaded scene; none when it has no scene camera control.
std::unique_ptr<TourCamera> FindTourCamera();

}  // namespace Game
