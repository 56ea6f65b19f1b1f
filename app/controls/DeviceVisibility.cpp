/*
 * Each component deactivates its own object once, in Awake; nothing here activates it again, and
 * desktops keep the tablet-hidden objects.
 */
#include "app/controls/DeviceVisibility.h"

#include "app/App.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::HideOnPhone, "HideOnPhone")
PROUD_REGISTER_COMPONENT(Game::HideOnTablet, "HideOnTablet")

void HideOnPhone::Awake() {
  if (App::Phone()) gameObject().SetActive(false);
}

void HideOnTablet::Awake() {
  if (App::Mobile() && !App::Phone()) gameObject().SetActive(false);
}

}  // namespace Game
