// libstdc++ 12 reports the regular expression compiler's own state as maybe uninitialized
// when built with the sanitizers (a false positive inside <regex>).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "games/pylons/Pylon.h"

#include "games/pylons/Log.h"
#include "games/pylons/PylonGroup.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Game::Pylons {

PROUD_REGISTER_COMPONENT(Game::Pylons::Pylon, "Pylon")

void Pylon::DeclareFields(Engine::FieldList& f) { f.Add("BridgeSlack", &Pylon::BridgeSlack); }

const std::regex& Pylon::startpointNameRegex() {
  // The side letter is optional: "Link_bridge_L1a" and "Link_bridge_2a" match, "Link_bridge_L1b"
  // does not, so a chain is entered at its "a" point.
  static const std::regex regex("Link_bridge_[L|R]?\\da");
  return regex;
}

std::vector<Connection> Pylon::GenerateBridgeConnections(std::int32_t segmentsPerLine,
                                                         const std::shared_ptr<Engine::Material>& lineMaterial,
                                                         float lineThickness) const {
  std::vector<Connection> connections;
  std::vector<Engine::Transform*> points;
  PylonGroup::GetTransformsInChildren(transform(), points, &PylonGroup::TransformNameBlackList());
  for (Engine::Transform* point : points) {
    if (!IsBridgeStart(*point)) continue;
    Log::Info("Found bridge startpoint in " + gameObject().Name() + ": " + point->gameObject().Name());
    Engine::Transform* current = point;
    // Follows the chain until no point has the next letter. Points a, b and c give two
    // connections, a-b and b-c; an "a" without a "b" gives none.
    while (Engine::Transform* next = FindNextBridgeEndpoint(transform(), *current)) {
      Log::Info("Next bridge endpoint found: " + next->gameObject().Name());
      connections.push_back({current->Position(), next->Position(), BridgeSlack, segmentsPerLine, lineMaterial,
                             lineThickness});
      current = next;
    }
  }
  return connections;
}

bool Pylon::IsBridgeStart(const Engine::Transform& startpointTransform) {
  // A search, not a whole-name match: text before or after the pattern is accepted, as in
  // "Link_bridge_L1a_left".
  return std::regex_search(startpointTransform.gameObject().Name(), startpointNameRegex());
}

Engine::Transform* Pylon::FindNextBridgeEndpoint(const Engine::Transform& pylon,
                                                 const Engine::Transform& bridgeStarpoint) {
  std::string name = bridgeStarpoint.gameObject().Name();
  // back() needs at least one character.
  if (name.empty()) return nullptr;
  // "Link_bridge_L1a" becomes "Link_bridge_L1b". Only the last character changes, so a name with
  // text after its letter does not lead to the next letter.
  name.back() = static_cast<char>(name.back() + 1);
  // Searches the whole pylon, not just below the current point, so the points of a chain may sit
  // in different branches.
  return PylonGroup::FindDeepChild(pylon, name, &PylonGroup::TransformNameBlackList());
}

}  // namespace Game::Pylons
