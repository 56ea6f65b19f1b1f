#pragma once
// One pylon model of a row. Its link points are found by name; its bridges (jumper wires
// between link points of the pylon itself) run along chains "Link_bridge_L1a" - "b" - "c" ...
#include <cstdint>
#include <memory>
#include <regex>
#include <vector>

#include "games/pylons/Connection.h"
#include "platform/engine/Component.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Pylons {

class Pylon : public Engine::Component {
 public:
  float BridgeSlack = 0.5f;  // sag factor of the bridges

  // Names a bridge chain starts with.
  static const std::regex& startpointNameRegex();

  // One connection per link of every bridge chain, chains in hierarchy order.
  std::vector<Connection> GenerateBridgeConnections(std::int32_t segmentsPerLine,
                                                    const std::shared_ptr<Engine::Material>& lineMaterial,
                                                    float lineThickness) const;
  static bool IsBridgeStart(const Engine::Transform& startpointTransform);
  // The chain's next link point below pylon: the name with its last letter advanced.
  static Engine::Transform* FindNextBridgeEndpoint(const Engine::Transform& pylon,
                                                   const Engine::Transform& bridgeStarpoint);

  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Pylons
