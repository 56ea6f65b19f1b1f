/*
 * Creates one wire object for each connection that the pylon groups report. Start runs
 * GenerateNetwork, which gathers the groups, asks each for its connections and copies the template
 * under this object for each of them. The renderers are remembered so that
 * CleanConnectionRenderers can destroy their objects. GenerateNetwork leaves earlier wires in
 * place, so generating again calls for CleanConnectionRenderers first.
 */
#include "games/pylons/PylonNetwork.h"

#include "games/pylons/ConnectionRenderer.h"
#include "games/pylons/PylonGroup.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Game::Pylons {

PROUD_REGISTER_COMPONENT(Game::Pylons::PylonNetwork, "PylonNetwork")

void PylonNetwork::DeclareFields(Engine::FieldList& f) {
  f.Add("connectionRendererTemplate", &PylonNetwork::connectionRendererTemplate);
}

void PylonNetwork::Start() { GenerateNetwork(); }

void PylonNetwork::GenerateNetwork() {
  pylonGroups.clear();
  for (PylonGroup* group : Engine::FindObjectsOfType<PylonGroup>()) pylonGroups.emplace_back(group);
  for (const auto& group : pylonGroups)
    if (group) GenerateConnections(group->CreateConnections());
}

void PylonNetwork::GenerateConnections(const std::vector<Connection>& connections) {
  for (const Connection& connection : connections) GenerateConnection(connection);
}

void PylonNetwork::GenerateConnection(const Connection& connection) {
  if (!connectionRenderers) connectionRenderers.emplace();
  if (!connectionRendererTemplate) return;
  Engine::GameObject* wire = Engine::Instantiate(connectionRendererTemplate.Get(), &transform());
  auto* renderer = wire->GetComponent<ConnectionRenderer>();
  if (!renderer) {
    // Without a ConnectionRenderer the copy cannot be drawn or remembered, so it is removed at
    // once.
    Engine::Destroy(wire);
    return;
  }
  renderer->Render(connection);
  connectionRenderers->emplace_back(renderer);
}

void PylonNetwork::CleanConnectionRenderers() {
  if (!connectionRenderers) return;
  for (const auto& renderer : *connectionRenderers)
    if (renderer) Engine::Destroy(&renderer->gameObject());
  // Empties the list but keeps it present, so later wires are appended to it.
  connectionRenderers->clear();
}

}  // namespace Game::Pylons
