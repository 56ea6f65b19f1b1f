/*
 * Turns the JSON text of scene and template files into objects of a world. Read or Parse must come
 * first and fills the document; Instantiate or InstantiateAsset then walks it with Build, which
 * recurses into children and leaves template copies, components and parts to its helpers. One
 * LoadContext goes along on the whole walk, and references are resolved only after the walk,
 * because a field can name an object that stands later in the file. The world's lifecycle is
 * suspended meanwhile. Failures travel up as null or false, and the two entry points remove what
 * was half built.
 */
#include "platform/engine/SceneFile.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

#include <typeindex>

namespace Engine {
namespace {

std::string LineAndColumn(const std::string& text, std::size_t byte) {
  int line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Tops are tried in file order. One whose name matches but lacks the rest of the path doesn't end
// the search, so a second top of the same name gets its turn.
GameObject* FindByPath(const std::vector<GameObject*>& tops, const std::string& path) {
  if (tops.empty()) return nullptr;
  if (path == ".") return tops.front();
  const auto slash = path.find('/');
  // Without a slash, find gives npos and substr then takes the whole path as the name.
  const std::string first = path.substr(0, slash);
  for (GameObject* top : tops) {
    if (top->Name() != first) continue;
    if (slash == std::string::npos) return top;
    if (Transform* t = top->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  // "./Child" addresses below the first top-level object.
  if (path.rfind("./", 0) == 0)
    if (Transform* t = tops.front()->transform().Find(path.substr(2))) return &t->gameObject();
  return nullptr;
}

}  // namespace

bool ParseContentJson(const std::string& text, nlohmann::json& out, std::string& reason) {
  out = nullptr;
  int depth = 0;
  try {
    // The callback keeps all values by returning true; it is there only to record the deepest
    // level reached. The cap is compared after the parse, so a syntax error is reported ahead of
    // too deep nesting.
    out = nlohmann::json::parse(text, [&depth](int level, nlohmann::json::parse_event_t, nlohmann::json&) {
      depth = std::max(depth, level);
      return true;
    });
  } catch (const nlohmann::json::parse_error& e) {
    // The library counts bytes from one and uses 0 when it has no position. Byte 5 becomes offset
    // 4; 0 is kept, since subtracting from it would wrap the unsigned value.
    reason = LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1) + ": " + e.what();
    return false;
  } catch (const nlohmann::json::exception& e) {  // a number out of range
    reason = e.what();
    return false;
  }
  if (depth > kMaxContentJsonDepth) {
    out = nullptr;
    reason = "values nested deeper than " + std::to_string(kMaxContentJsonDepth) + " levels";
    return false;
  }
  return true;
}

// Only the first failure is stored, so a general message from further up can't replace the precise
// one. The result is false in all cases, which lets callers write "return Fail(...)". A message
// reads like "a.json: unknown layer (at /objects/0/layer)".
bool SceneFile::Fail(const std::string& where, const std::string& reason) {
  if (error.empty()) error = path + ": " + reason + (where.empty() ? "" : " (at " + where + ")");
  return false;
}

bool SceneFile::Read(const std::string& filePath) {
  // Set before the read, so that the message for a missing file can name it.
  path = filePath;
  auto text = ReadTextFile(filePath);
  if (!text) return Fail("", "file not found");
  return Parse(*text, filePath);
}

bool SceneFile::Parse(const std::string& text, const std::string& filePath) {
  path = filePath;
  error.clear();
  std::string reason;
  if (!ParseContentJson(text, document, reason)) return Fail("", reason);
  return true;
}

// Builds one node and, through recursion, the objects below it. Null means failure with the reason
// in error; objects made up to that point stay in the world, and the entry points have to remove
// them. "where" is the node's position in the file and serves messages only.
GameObject* SceneFile::Build(World& world, const nlohmann::json& node, GameObject* parent, bool asset,
                             const std::string& where, LoadContext& ctx, int depth) {
  if (!node.is_object()) {
    Fail(where, "an object must be a JSON object");
    return nullptr;
  }
  // Top-level objects have depth 0, so depth 64 still passes and 65 fails. The test precedes the
  // creation of the object and bounds the recursion.
  if (depth > kMaxChildDepth) {
    Fail(where, "children nested " + std::to_string(depth) + " levels deep (at most " +
                    std::to_string(kMaxChildDepth) + ")");
    return nullptr;
  }
  static const std::vector<std::string> objectKeys = {"name",       "active",   "layer",    "tag",  "transform",
                                                      "components", "children", "template", "parts"};
  // An unlisted key is an error, so a misspelt "childern" is reported instead of silently dropping
  // objects. A new key has to be added to the list above as well.
  for (auto it = node.begin(); it != node.end(); ++it)
    if (std::find(objectKeys.begin(), objectKeys.end(), it.key()) == objectKeys.end()) {
      Fail(where, "unknown key '" + it.key() + "'");
      return nullptr;
    }
  if (node.contains("name") && !node["name"].is_string()) {
    Fail(where + "/name", "expected a text");
    return nullptr;
  }
  const std::string name = node.contains("name") ? node["name"].get<std::string>() : std::string("GameObject");

  const ComponentType* transformType = ComponentRegistry::Of<Transform>();
  // A static object gives the reference below something lasting to bind to when the node has no
  // transform.
  static const nlohmann::json noTransform = nlohmann::json::object();
  const nlohmann::json& transformJson = node.contains("transform") ? node["transform"] : noTransform;
  if (!transformJson.is_object()) {
    Fail(where + "/transform", "expected an object");
    return nullptr;
  }
  if (transformJson.contains("type")) {
    // A type that isn't a text becomes null here and ends in the same error as an unknown name.
    transformType = transformJson["type"].is_string() ? ComponentRegistry::Find(transformJson["type"].get<std::string>())
                                                      : nullptr;
    if (!transformType || !transformType->isTransform) {
      Fail(where + "/transform", "unknown transform type");
      return nullptr;
    }
  }
  GameObject* object = nullptr;
  if (node.contains("template")) {
    if (!(object = BuildInstance(world, node, parent, asset, where))) return nullptr;
    // typeid on a reference to a polymorphic object gives its real class. The copy may carry
    // another transform class than the default, and its fields must be read with the description
    // of that class.
    const Transform& copied = object->transform();
    transformType = ComponentRegistry::Find(std::type_index(typeid(copied)));
  } else {
    auto made = transformType->create();
    // Ownership passes from the created component to the transform pointer. The static cast checks
    // nothing at run time; it holds because a type named in the file had to pass the isTransform
    // test above.
    std::unique_ptr<Transform> transform(static_cast<Transform*>(made.release()));
    // Only the top of a template file becomes an asset root; objects below it are made as ordinary
    // children of their parent.
    object = (asset && !parent) ? world.NewAssetRoot(name, std::move(transform))
                                : world.NewObject(name, parent ? &parent->transform() : nullptr, std::move(transform));
  }
  if (!LoadFields(transformType->fields, static_cast<Component&>(object->transform()), transformJson, ctx, {"type"})) {
    Fail(where + "/transform", ctx.Error());
    return nullptr;
  }
  if (node.contains("active")) {
    if (!node["active"].is_boolean()) {
      Fail(where + "/active", "expected true or false");
      return nullptr;
    }
    object->SetActive(node["active"].get<bool>());
  }
  if (node.contains("layer")) {
    const auto& layer = node["layer"];
    // A layer is given by name or by number from 0 to 31. A number that doesn't convert is set
    // back to -1, so it meets the same range check as 32 would.
    int number = -1;
    if (layer.is_string()) number = Layers::NameToLayer(layer.get<std::string>());
    else if (!JsonNumberAs(layer, number)) number = -1;
    if (number < 0 || number >= 32) {
      Fail(where + "/layer", "unknown layer");
      return nullptr;
    }
    object->SetLayer(number);
  }
  if (node.contains("tag")) {
    if (!node["tag"].is_string()) {
      Fail(where + "/tag", "expected a text");
      return nullptr;
    }
    object->SetTag(node["tag"].get<std::string>());
  }
  // The fourth argument is true for a copy of a template, so entries adjust components that the
  // copy brought along instead of doubling them.
  if (node.contains("components") &&
      !AddComponents(*object, node["components"], where + "/components", node.contains("template"), ctx))
    return nullptr;
  if (node.contains("children")) {
    const auto& children = node["children"];
    if (!children.is_array()) {
      Fail(where + "/children", "expected an array");
      return nullptr;
    }
    for (std::size_t i = 0; i < children.size(); ++i)
      if (!Build(world, children[i], object, asset, where + "/children/" + std::to_string(i), ctx, depth + 1))
        return nullptr;
  }
  // Parts come last, so their paths can also reach the children added just above. They work on an
  // object without a template too.
  if (node.contains("parts") && !ApplyParts(*object, node["parts"], where + "/parts", ctx)) return nullptr;
  return object;
}

// With copy set, two entries of one type both address the first component of that type, and the
// later one overwrites fields they share. Without it, each entry adds a component of its own.
bool SceneFile::AddComponents(GameObject& object, const nlohmann::json& list, const std::string& where, bool copy,
                              LoadContext& ctx) {
  if (!list.is_array()) return Fail(where, "expected an array");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = where + "/" + std::to_string(i);
    const auto& c = list[i];
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      return Fail(at, "a component needs a \"type\"");
    const ComponentType* type = ComponentRegistry::Find(c["type"].get<std::string>());
    // Transforms are refused because Build has already given the object its one transform.
    if (!type || type->isTransform) return Fail(at, "unknown component type '" + c["type"].get<std::string>() + "'");
    Component* component = copy ? ComponentOfType(object, *type) : nullptr;
    if (!component) component = object.AddComponent(*type);
    if (!LoadFields(type->fields, *component, c, ctx, {"type"})) return Fail(at, ctx.Error());
  }
  return true;
}

// ---- instances of templates ----

Component* SceneFile::ComponentOfType(GameObject& object, const ComponentType& type) {
  // The first match in component order wins. Comparing registry entries of the real class means
  // that a component of a derived class doesn't count as its base.
  for (const auto& component : object.Components()) {
    if (!component || component.get() == &object.transform()) continue;
    const Component& candidate = *component;
    if (ComponentRegistry::Find(std::type_index(typeid(candidate))) == &type) return component.get();
  }
  return nullptr;
}

GameObject* SceneFile::BuildInstance(World& world, const nlohmann::json& node, GameObject* parent, bool asset,
                                     const std::string& where) {
  const auto& name = node["template"];
  if (!name.is_string()) {
    Fail(where + "/template", "expected a template path");
    return nullptr;
  }
  // The copy arrives with its transform already made, so there is no point at which another class
  // could be chosen.
  if (node.contains("transform") && node["transform"].is_object() && node["transform"].contains("type")) {
    Fail(where + "/transform", "an instance keeps the transform type of its template");
    return nullptr;
  }
  // Only the top of a template file is refused; objects below it have a parent and may be copies.
  if (asset && !parent) {
    Fail(where, "a template file cannot be a copy of another template");
    return nullptr;
  }
  const GameObject* original = Resources::LoadTemplate(name.get<std::string>());
  if (!original) {
    Fail(where + "/template", "template '" + name.get<std::string>() + "' could not be loaded");
    return nullptr;
  }
  // The lifecycle is suspended: the copy wakes up with the rest of the file.
  GameObject* object = world.Clone(*original, parent ? &parent->transform() : nullptr);
  if (node.contains("name") && node["name"].is_string()) object->SetName(node["name"].get<std::string>());
  return object;
}

// Stops at the first bad part. Parts handled before it keep their changes, which is harmless
// because the failure discards the whole build.
bool SceneFile::ApplyParts(GameObject& object, const nlohmann::json& parts, const std::string& where,
                           LoadContext& ctx) {
  if (!parts.is_array()) return Fail(where, "expected an array");
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string at = where + "/" + std::to_string(i);
    const auto& part = parts[i];
    if (!part.is_object() || !part.contains("path") || !part["path"].is_string())
      return Fail(at, "a part needs a \"path\"");
    for (auto it = part.begin(); it != part.end(); ++it)
      if (it.key() != "path" && it.key() != "active" && it.key() != "components")
        return Fail(at, "unknown key '" + it.key() + "'");
    Transform* found = object.transform().Find(part["path"].get<std::string>());
    if (!found) return Fail(at, "no object '" + part["path"].get<std::string>() + "' inside '" + object.Name() + "'");
    if (part.contains("active")) {
      if (!part["active"].is_boolean()) return Fail(at + "/active", "expected true or false");
      found->gameObject().SetActive(part["active"].get<bool>());
    }
    // Passing true for copy makes a part set the fields of a component already there before it
    // thinks of adding one.
    if (part.contains("components") &&
        !AddComponents(found->gameObject(), part["components"], at + "/components", true, ctx))
      return false;
  }
  return true;
}

bool SceneFile::Instantiate(World& world, int sceneHandle) {
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
    return Fail("", "a scene file needs an \"objects\" array");
  LoadContext ctx(path);
  std::vector<GameObject*> tops;
  const int previous = world.ActiveScene() ? world.ActiveScene()->handle : 0;
  // Build isn't told which scene it works for, so the target is made the active one for the time
  // of the build. The rollback below relies on the new roots being in it.
  world.SetActiveScene(sceneHandle);
  world.SuspendLifecycle();
  bool ok = true;
  const auto& list = document["objects"];
  try {
    for (std::size_t i = 0; i < list.size() && ok; ++i) {
      GameObject* top = Build(world, list[i], nullptr, false, "/objects/" + std::to_string(i), ctx, 0);
      ok = top != nullptr;
      if (top) tops.push_back(top);
    }
    // Runs once all top-level objects exist, so the order of objects in the file doesn't matter to
    // references.
    if (ok && !ctx.ResolveAll([&](const std::string& p) { return FindByPath(tops, p); }))
      ok = Fail("", ctx.Error());
  } catch (const nlohmann::json::exception& e) {  // a field reader that converted without checking
    ok = Fail("", e.what());
  }
  world.ResumeLifecycle();
  world.SetActiveScene(previous);
  if (!ok) {
    // Goes through the scene's roots and not through tops, since an object that failed halfway is
    // missing from tops. The scene must therefore hold no other objects at the call. The list is
    // copied because destroying a root changes the original.
    for (Transform* root : std::vector<Transform*>(world.RootsOf(sceneHandle))) world.DestroyNow(root->gameObject());
    return false;
  }
  // On success the scene stays active, also while the objects wake up in file order.
  world.SetActiveScene(sceneHandle);
  for (GameObject* top : tops) {
    Ref<GameObject> alive(top);
    if (alive) world.Activate(*top);
  }
  return true;
}

GameObject* SceneFile::InstantiateAsset(World& world) {
  LoadContext ctx(path);
  // Asset roots are kept under handle 0. With 3 of them before the build, the new root gets index
  // 3 and templates loaded on the way follow from 4. If the build fails before making a root and
  // the count is still 3, nothing is destroyed.
  const std::size_t assetRoots = world.RootsOf(0).size();
  world.SuspendLifecycle();
  GameObject* root = nullptr;
  try {
    root = Build(world, document, nullptr, true, "", ctx, 0);
    // The root is the only top-level object, so the path "." means the root itself.
    if (root && !ctx.ResolveAll([&](const std::string& p) { return FindByPath({root}, p); })) {
      Fail("", ctx.Error());
      root = nullptr;
    }
  } catch (const nlohmann::json::exception& e) {  // a field reader that converted without checking
    Fail("", e.what());
    root = nullptr;
  }
  // Drop what the failed build left (its root is the first new asset root); the templates
  // it loaded on the way stay, the resources keep them.
  if (!root && world.RootsOf(0).size() > assetRoots) world.DestroyNow(world.RootsOf(0)[assetRoots]->gameObject());
  // Resumed only after the failed build is gone, so its objects never get to run.
  world.ResumeLifecycle();
  if (!root && error.empty()) Fail("", "no object");
  return root;
}

}  // namespace Engine
