#pragma once
// The title, description and menu that a scene without a camera control gives the main
// screen once before its first frame (a camera control sets them from its camera setups).
#include <string>

#include "platform/engine/Component.h"

namespace Game {

class MainScreenDefaults : public Engine::Component {
 public:
  void Start() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  std::string title;
  std::string description;
  std::string contentId;
};

}  // namespace Game
