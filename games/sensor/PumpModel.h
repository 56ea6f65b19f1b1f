#pragma once
// The 3D pump of the pump task, in the task's scene: its parts become the mounted parts the
// offered piece shows, the model is shown while the task shows its pump, the piece's drop
// places follow the parts' places on screen, and each place's faint outline and highlight stay
// until its part is mounted.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Game {

class GameCerpadlo;
class DraggablePart;

class PumpModel : public Engine::Component {
 public:
  void LateUpdate() override;
  static void DeclareFields(Engine::FieldList& fields);

  // The model's root, its mounted parts and their places, each named by the part id.
  Engine::Ref<Engine::GameObject> model;
  std::vector<Engine::Ref<Engine::GameObject>> parts, places;

 private:
  GameCerpadlo* Game();
  void FollowPlaces(const DraggablePart& piece) const;
  const Engine::GameObject* Named(const std::vector<Engine::Ref<Engine::GameObject>>& objects,
                                  const std::string& name) const;

  Engine::Ref<GameCerpadlo> game;
  Engine::Ref<DraggablePart> piece;
};

}  // namespace Game
