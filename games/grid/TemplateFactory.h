#pragma once
// The node and line templates of the game, and the spawning of new joints, transformers and
// lines for the working voltage under the active game plan's board.
#include "games/grid/Voltage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Game::Zivur {

class Line;
class Node;

class TemplateFactory : public Engine::Component {
 public:
  Engine::Ref<Node> NodeSource110kV;
  Engine::Ref<Node> NodeAccess04kV, NodeAccess22kV, NodeAccess110kV;
  Engine::Ref<Node> Node04kV, Node22kV, Node110kV;
  Engine::Ref<Node> NodeTransformator22to04kV;   // kV04to22
  Engine::Ref<Node> NodeTransformator110to22kV;  // kV22to110
  Engine::Ref<Line> Line04kV, Line22kV, Line110kV;

  // kV04 and kV110 give their own level, every other value 22 kV.
  Node* GetNodeTemplate(Voltage voltage) const;
  Line* GetLineTemplate(Voltage voltage) const;
  // kV110 gives the 110/22 kV transformer, every other value the 22/0.4 kV one.
  Node* GetTransformatorTemplate(Voltage voltage) const;

  // A new object from the working voltage's template, at the point with no rotation, under
  // the active plan's board. None without a game screen or without that template.
  Node* SpawnNodeAt(const Engine::Vector3& point) const;
  Line* SpawnLineAt(const Engine::Vector3& startPoint) const;
  Node* SpawnTransformatorAt(const Engine::Vector3& point) const;

  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Zivur
