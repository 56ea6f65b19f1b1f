#pragma once
// Scene and template files (JSON). A scene file is {"objects": [object, ...]}; a template
// file is one object. An object is
//   {"name": "Panel", "active": true, "layer": "UI", "tag": "MainCamera",
//    "transform": {"type": "RectTransform", "sizeDelta": [273, 48]},
//    "components": [{"type": "Image", "color": [1, 1, 1, 1]}],
//    "children": [object, ...]}
// References name objects by path from the file's top level ("Canvas/Panel"; "." is the
// first top-level object), or a template by {"template": "Templates/Button"}. A reference
// that does not resolve is reported and leaves its field empty; the file still loads.
//
// An object of a scene can be a copy of a template (a JSON template or a model such as
// "Models/Stozar 400 kV"): "template" names it, "name", "active", "layer", "tag" and the
// transform's fields replace the copy's, "children" are added to it, and "parts" switch
// objects inside it (found by path below it) or give them components. "components" of a
// copy or a part set the fields of a component of the same type that the template already has
// there, and are added otherwise:
//   {"name": "Stozar 1", "template": "Models/Stozar 400 kV", "transform": {"position": [0, 0, 50]},
//    "components": [{"type": "Pylon"}],
//    "parts": [{"path": "Telo/Izolator_L1", "active": true, "components": [{"type": "RotableJoint"}]}]}
// A template file itself is never a copy of another template.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

class World;
class GameObject;
class Component;
struct ComponentType;
class LoadContext;

// Content nests a handful of levels; the caps keep a hostile file off the stack's limit.
constexpr int kMaxContentJsonDepth = 256;

// Parses the JSON text of a content file; false with the reason (line and column, a number
// out of range, nesting beyond the cap) on failure.
bool ParseContentJson(const std::string& text, nlohmann::json& out, std::string& reason);

class SceneFile {
 public:
  // Reads and parses the file; false with the reason (path, line and column) on failure.
  bool Read(const std::string& path);
  bool Parse(const std::string& text, const std::string& path);
  // Builds the objects as roots of the scene and runs their creation callbacks. On failure
  // nothing of the file is left.
  bool Instantiate(World& world, int sceneHandle);
  // Builds the file's object as a template asset (never run, never found).
  GameObject* InstantiateAsset(World& world);
  const std::string& Error() const { return error; }

 private:
  static constexpr int kMaxChildDepth = 64;  // levels of children below a top-level object

  GameObject* Build(World& world, const nlohmann::json& node, GameObject* parent, bool asset,
                    const std::string& where, LoadContext& ctx, int depth);
  // On a copy of a template (copy) a component of a type the object has already sets that
  // one's fields; otherwise each is added.
  bool AddComponents(GameObject& object, const nlohmann::json& list, const std::string& where, bool copy,
                     LoadContext& ctx);
  static Component* ComponentOfType(GameObject& object, const ComponentType& type);
  GameObject* BuildInstance(World& world, const nlohmann::json& node, GameObject* parent, bool asset,
                            const std::string& where);
  bool ApplyParts(GameObject& object, const nlohmann::json& parts, const std::string& where, LoadContext& ctx);
  bool Fail(const std::string& where, const std::string& reason);

  std::string path;
  nlohmann::json document;
  std::string error;
};

}  // namespace Engine
