// libstdc++ 12 reports the regular expression compiler's own state as maybe uninitialized
// when built with the sanitizers (a false positive inside <regex>).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "games/pylons/PylonGroup.h"

#include "games/pylons/Log.h"
#include "games/pylons/Pylon.h"
#include "games/pylons/RotableJoint.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Game::Pylons {

PROUD_REGISTER_COMPONENT(Game::Pylons::PylonGroup, "PylonGroup")

void PylonGroup::DeclareFields(Engine::FieldList& f) {
  f.Add("Slack", &PylonGroup::Slack);
  f.Add("LineMaterial", &PylonGroup::LineMaterial);
  f.Add("LineThickness", &PylonGroup::LineThickness);
  f.Add("SegmentsPerLine", &PylonGroup::SegmentsPerLine);
  f.Add("SegmentsPerBrigeLine", &PylonGroup::SegmentsPerBrigeLine);
}

const std::regex& PylonGroup::startpointNameRegex() {
  // Accepts for example "Link_L1", "Link_Zem_2" and "Link_R3xbout". "Link_bridge_L1a" fails
  // because a digit must follow the optional side letter, which keeps bridge points out of the
  // wires between pylons.
  static const std::regex regex("Link_(Zem(_)?)?[L|R]?\\d[x|y|z]?b?(out)?");
  return regex;
}

const std::vector<std::string>& PylonGroup::TransformNameBlackList() {
  static const std::vector<std::string> list{"LOD1", "LOD2"};
  return list;
}

std::vector<Connection> PylonGroup::CreateConnections() {
  Log::Info("======================= Creating connections for ConnectionGroup " + gameObject().Name() +
            " =======================");
  std::vector<Connection> connections;
  const std::vector<Pylon*> pylons = FindPylons();
  // Written as i + 1 < size because size() - 1 would wrap around for a group without pylons. Four
  // pylons give three pairs; one pylon gives none but still gets its bridges below.
  for (std::size_t i = 0; i + 1 < pylons.size(); ++i) {
    Log::Info("--------------------- Connecting Pylon " + pylons[i]->gameObject().Name() + " (" + std::to_string(i) +
              ") and " + pylons[i + 1]->gameObject().Name() + " (" + std::to_string(i + 1) +
              ") -------------------------");
    const std::vector<Connection> wires = FindConnections(*pylons[i], *pylons[i + 1]);
    connections.insert(connections.end(), wires.begin(), wires.end());
  }
  // Bridges come after all pairs: FindConnections turns joints, and the bridges read world
  // positions that those turns may move.
  for (const Pylon* pylon : pylons) {
    const std::vector<Connection> bridges =
        pylon->GenerateBridgeConnections(SegmentsPerBrigeLine, LineMaterial, LineThickness);
    connections.insert(connections.end(), bridges.begin(), bridges.end());
  }
  return connections;
}

std::vector<Pylon*> PylonGroup::FindPylons() const { return gameObject().GetComponentsInChildren<Pylon>(); }

std::vector<Connection> PylonGroup::FindConnections(const Pylon& startpointPylon, const Pylon& endpointPylon) {
  std::vector<Connection> connections;
  std::vector<Engine::Transform*> points;
  GetTransformsInChildren(startpointPylon.transform(), points, &TransformNameBlackList());
  for (Engine::Transform* start : points) {
    if (!IsOutputStartpoint(*start)) continue;
    Log::Info("Found startpoint " + start->gameObject().Name());
    std::string error;
    Engine::Transform* end = FindEndpoint(*start, endpointPylon, error);
    // A start point without a counterpart costs only its own wire; the remaining points are still
    // connected.
    if (!end) {
      Log::Warning("Error searching connection for startPoint: " + start->gameObject().Name() + "; " + error);
      continue;
    }
    Log::Info("Endpoint found: " + end->gameObject().Name());
    // Must come before the positions are read, since turning a joint moves the link points below
    // it. In the other order the wire would end where the link points used to be.
    RotateJoints(*start, *end, Slack);
    connections.push_back({start->Position(), end->Position(), Slack, SegmentsPerLine, LineMaterial, LineThickness});
  }
  return connections;
}

Engine::Transform* PylonGroup::FindEndpoint(const Engine::Transform& startpoint, const Pylon& endpointPylon,
                                            std::string& missingComponentError) {
  const std::string& startName = startpoint.gameObject().Name();
  const Engine::Transform& below = endpointPylon.transform();
  const std::vector<std::string>* blackList = &TransformNameBlackList();
  const std::string prefix = "Link_";
  std::string n = startName.compare(0, prefix.size(), prefix) == 0 ? startName.substr(prefix.size()) : startName;
  // Zem points need a counterpart with exactly the same name: "Link_Zem_2" looks for "Link_Zem_2",
  // with none of the fallbacks used below.
  if (n.compare(0, 3, "Zem") == 0) {
    const std::string searched = prefix + "Zem" + n.substr(3);
    if (Engine::Transform* found = FindDeepChild(below, searched, blackList)) return found;
    missingComponentError = "Endpoint " + searched + " nenalezen";
    return nullptr;
  }
  std::string base = prefix;
  if (!n.empty() && (n[0] == 'L' || n[0] == 'R')) {
    base += n[0];
    n.erase(0, 1);
  }
  // The emptiness test comes first so that n[0] is read only when there is a character. Just one
  // digit is taken as the number.
  if (n.empty() || n[0] < '0' || n[0] > '9') {
    missingComponentError = "Startpoint " + startName + " - špatný formát - chybí povinné číslo";
    return nullptr;
  }
  base += n[0];
  const std::string rest = n.substr(1);
  // Names are tried from the plainest on. "Link_L1xbout" looks for "Link_L1", then "Link_L1x",
  // then "Link_L1xa" and "Link_L1xin"; the "bout" part plays no role. Once the axis letter is
  // added to base, the suffixes are tried only with it.
  if (Engine::Transform* found = FindDeepChild(below, base, blackList)) return found;
  if (!rest.empty() && (rest[0] == 'x' || rest[0] == 'y' || rest[0] == 'z')) {
    base += rest[0];
    if (Engine::Transform* found = FindDeepChild(below, base, blackList)) return found;
  }
  for (const char* suffix : {"a", "in"})
    if (Engine::Transform* found = FindDeepChild(below, base + suffix, blackList)) return found;
  missingComponentError = "Nenalezen žádný endpoint pro startpoint " + startName;
  return nullptr;
}

bool PylonGroup::IsOutputStartpoint(const Engine::Transform& startpoint) {
  const std::string& name = startpoint.gameObject().Name();
  std::smatch match;
  // The match must start at 0 and cover the full length, so "Link_L1_old" is refused although the
  // pattern occurs in it.
  return std::regex_search(name, match, startpointNameRegex()) && match.position(0) == 0 &&
         static_cast<std::size_t>(match.length(0)) == name.size();
}

void PylonGroup::RotateJoints(const Engine::Transform& startPointTransform, const Engine::Transform& endPointTransform,
                              float slack) {
  RotableJoint* startJoint = startPointTransform.gameObject().GetComponentInParent<RotableJoint>();
  RotableJoint* endJoint = endPointTransform.gameObject().GetComponentInParent<RotableJoint>();
  // Each joint aims at the other joint if there is one, otherwise at the link point itself.
  // Turning a joint leaves its own position in place, so the start joint's turn does not shift the
  // end joint's target. The last argument selects whether the aim lies below or above the middle.
  if (startJoint)
    startJoint->RotateToTarget(endJoint ? endJoint->transform() : endPointTransform, startPointTransform, slack, false);
  if (endJoint)
    endJoint->RotateToTarget(startJoint ? startJoint->transform() : startPointTransform, endPointTransform, slack, true);
}

Engine::Transform* PylonGroup::FindDeepChild(const Engine::Transform& parent, const std::string& name,
                                             const std::vector<std::string>* blackList) {
  for (Engine::Transform* child : parent.Children()) {
    const std::string& childName = child->gameObject().Name();
    // The name is compared before the black list is asked, so a black-listed object can itself be
    // found while its subtree stays closed. Of several objects with the same name, the first in
    // depth-first order wins.
    if (childName == name) return child;
    if (isException(childName, blackList)) continue;
    if (Engine::Transform* found = FindDeepChild(*child, name, blackList)) return found;
  }
  return nullptr;
}

bool PylonGroup::isException(const std::string& name, const std::vector<std::string>* blackList) {
  if (!blackList) return false;
  // A word counts anywhere in the name, so "Mast_LOD1" and "LOD10" are both caught by "LOD1".
  for (const std::string& word : *blackList)
    if (name.find(word) != std::string::npos) return true;
  return false;
}

void PylonGroup::GetTransformsInChildren(Engine::Transform& parent, std::vector<Engine::Transform*>& childList,
                                         const std::vector<std::string>* blackList) {
  // Tested on the root too: a pylon whose own name holds a black-listed word yields no points at
  // all. FindDeepChild does not test its parent, so link points under such a pylon can still be
  // found as ends.
  if (isException(parent.gameObject().Name(), blackList)) return;
  childList.push_back(&parent);
  for (Engine::Transform* child : parent.Children()) GetTransformsInChildren(*child, childList, blackList);
}

}  // namespace Game::Pylons
