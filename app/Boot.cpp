/*
 * Moves on from the first scene to "Main", on Windows with an animated loader shown first.
 */
#include "app/Boot.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::Boot, "Boot")

void Boot::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("animatedLoader", &Boot::animatedLoader);
}

void Boot::Start() {
  const auto platform = Engine::Application::Platform();
  if (platform == Engine::RuntimePlatform::WindowsPlayer || platform == Engine::RuntimePlatform::WindowsEditor) {
    if (animatedLoader) animatedLoader->SetActive(true);
    // The short delay lets the loader appear on screen before the load begins; the other platforms
    // show no loader and so need no wait.
    Invoke("LoadMain", 0.3f, [this] { LoadMain(); });
  } else {
    if (animatedLoader) animatedLoader->SetActive(false);
    LoadMain();
  }
}

void Boot::LoadMain() { Engine::World::Current().LoadScene("Main"); }

}  // namespace Game
