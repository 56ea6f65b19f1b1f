#pragma once
// Wires every row of pylons of the loaded scenes once before the first frame: each wire is a
// copy of the renderer template, a child of this object.
#include <optional>
#include <vector>

#include "games/pylons/Connection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Game::Pylons {

class ConnectionRenderer;
class PylonGroup;

class PylonNetwork : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> connectionRendererTemplate;  // holds a ConnectionRenderer
  std::optional<std::vector<Engine::Ref<ConnectionRenderer>>> connectionRenderers;  // none before the first wire
  std::vector<Engine::Ref<PylonGroup>> pylonGroups;

  // Collects the active groups and draws every wire of each.
  void GenerateNetwork();
  void GenerateConnections(const std::vector<Connection>& connections);
  void GenerateConnection(const Connection& connection);
  // Destroys every wire made.
  void CleanConnectionRenderers();

  void Start() override;
  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Pylons
