#include "app/kiosk/AttractTour.h"

#include "app/kiosk/TourCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Game {

AttractTour::AttractTour() = default;
AttractTour::~AttractTour() = default;

void AttractTour::Start(Engine::GameObject* shown) {
  Engine::Log::Info("Kiosk: attract");
  running = true;
  invitation = shown;
  if (invitation) invitation->SetActive(true);
  camera.reset();
  rest = StopSeconds;
  stop = 0;  // the reset shows the first stop, the overview
  visited = 0;
}

void AttractTour::Stop() {
  if (!running) return;
  running = false;
  if (invitation) invitation->SetActive(false);
  camera.reset();
}

void AttractTour::Update(float deltaTime) {
  if (!running) return;
  // The scene is looked up when a flight is due: the reset's scene load replaces the camera.
  if (camera && camera->Alive() && camera->Flying()) return;
  rest -= deltaTime;
  if (rest > 0) return;
  rest = StopSeconds;
  if (!camera || !camera->Alive()) camera = FindTourCamera();
  if (!camera || camera->StopCount() == 0) return;
  stop = (stop + 1) % camera->StopCount();
  camera->FlyTo(stop);
  ++visited;
}

}  // namespace Game
