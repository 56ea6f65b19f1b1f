#pragma once
// A row of pylons: the parent object of the pylons, which are wired to their neighbours in
// hierarchy order. A link point "Link_" [Zem[_]] [L|R] digit [x|y|z] [b] [out] starts a wire
// to its counterpart on the next pylon; parts whose names contain "LOD1" or "LOD2" (lower
// levels of detail) are skipped.
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "games/pylons/Connection.h"
#include "platform/engine/Component.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Pylons {

class Pylon;

class PylonGroup : public Engine::Component {
 public:
  float Slack = 0.9f;  // sag factor of the wires between pylons and of the joint rotation
  std::shared_ptr<Engine::Material> LineMaterial;
  float LineThickness = 0.05f;
  std::int32_t SegmentsPerLine = 30;
  std::int32_t SegmentsPerBrigeLine = 20;

  static const std::regex& startpointNameRegex();
  static const std::vector<std::string>& TransformNameBlackList();

  // The wires between neighbouring pylons in order, then every pylon's bridges.
  std::vector<Connection> CreateConnections();
  // Every active pylon below the group, depth-first in hierarchy order.
  std::vector<Pylon*> FindPylons() const;
  // A wire from each start point of startpointPylon to its end on endpointPylon; the joints
  // of both ends are turned first. A start point without an end gives no wire.
  std::vector<Connection> FindConnections(const Pylon& startpointPylon, const Pylon& endpointPylon);
  // The counterpart of startpoint below endpointPylon, or none with the reason in
  // missingComponentError.
  static Engine::Transform* FindEndpoint(const Engine::Transform& startpoint, const Pylon& endpointPylon,
                                         std::string& missingComponentError);
  static bool IsOutputStartpoint(const Engine::Transform& startpoint);
  static void RotateJoints(const Engine::Transform& startPointTransform, const Engine::Transform& endPointTransform,
                           float slack);
  // The first object named name below parent (children in order, each before its subtree),
  // not looking inside black-listed objects; the parent itself is not compared.
  static Engine::Transform* FindDeepChild(const Engine::Transform& parent, const std::string& name,
                                          const std::vector<std::string>* blackList);
  // name contains a black-listed word; no list black-lists nothing.
  static bool isException(const std::string& name, const std::vector<std::string>* blackList);
  // parent and its descendants in pre-order, without black-listed objects and their subtrees.
  static void GetTransformsInChildren(Engine::Transform& parent, std::vector<Engine::Transform*>& childList,
                                      const std::vector<std::string>* blackList);

  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Pylons
