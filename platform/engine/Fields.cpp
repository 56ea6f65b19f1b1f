/*
 * Reads JSON into the engine's value types and settles references between objects once a content
 * file is built. The codecs here return false on a badly shaped value and leave the target as it
 * was; LoadFields turns that into an error naming the field. References are queued by
 * DeferObjectRef while fields load, then ResolveAll looks each one up, assigns it and runs the
 * steps that waited for them.
 */
#include "platform/engine/Fields.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/math/Rotation.h"

namespace Engine {

// Needs exactly count numbers. On failure out may already hold the earlier elements, so the codecs
// below read into a local array first.
bool LoadFloats(const Json& j, float* out, int count) {
  if (!j.is_array() || static_cast<int>(j.size()) != count) return false;
  for (int i = 0; i < count; ++i)
    if (!JsonNumberAs(j[static_cast<std::size_t>(i)], out[i])) return false;
  return true;
}

bool FieldCodec<Vector2Int>::Load(const Json& j, Vector2Int& v, LoadContext&) {
  int x = 0, y = 0;
  if (!j.is_array() || j.size() != 2 || !JsonNumberAs(j[0], x) || !JsonNumberAs(j[1], y)) return false;
  v = Vector2Int(x, y);
  return true;
}

bool FieldCodec<Quaternion>::Load(const Json& j, Quaternion& v, LoadContext&) {
  float e[3];
  if (!LoadFloats(j, e, 3)) return false;
  v = Euler(e[0], e[1], e[2]);
  return true;
}

bool FieldCodec<Rect>::Load(const Json& j, Rect& v, LoadContext&) {
  float r[4];
  if (!LoadFloats(j, r, 4)) return false;
  v = Rect(r[0], r[1], r[2], r[3]);
  return true;
}

bool FieldCodec<Color>::Load(const Json& j, Color& v, LoadContext&) {
  if (j.is_string()) {
    std::string text = j.get<std::string>();
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 255 for the six-digit form: "#ff8000" gives 255, 128, 0, 255, an opaque
    // colour of about (1, 0.5, 0, 1).
    unsigned bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
      const std::string pair = text.substr(i * 2, 2);
      // Tested by hand because stoul would accept a sign or a leading space, as in "+f", and
      // throws when it finds no digits.
      if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
      bytes[i] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
    }
    v = Color(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f);
    return true;
  }
  if (j.is_array() && j.size() == 3) {
    float c[3];
    if (!LoadFloats(j, c, 3)) return false;
    v = Color(c[0], c[1], c[2], 1.0f);
    return true;
  }
  float c[4];
  if (!LoadFloats(j, c, 4)) return false;
  v = Color(c[0], c[1], c[2], c[3]);
  return true;
}

GameObject* ObjectOf(Object* target) {
  if (auto* object = dynamic_cast<GameObject*>(target)) return object;
  if (auto* component = dynamic_cast<Component*>(target)) return &component->gameObject();
  return nullptr;
}

Component* FirstComponentOf(GameObject* object, const std::function<bool(Component*)>& matches) {
  if (!object) return nullptr;
  // A slot can be empty, since GameObject's destructor resets them one by one.
  for (const auto& c : object->Components())
    if (c && matches(c.get())) return c.get();
  return nullptr;
}

void LoadContext::DeferObjectRef(const Json& value, std::function<bool(GameObject*)> assign) {
  deferred.push_back({value, std::move(assign)});
}

void LoadContext::Unresolved(const std::string& reason) {
  if (std::find(reported.begin(), reported.end(), reason) != reported.end()) return;
  reported.push_back(reason);
  Log::Error(path + ": " + reason + "; the field is left empty");
}

bool LoadContext::ResolveAll(const std::function<GameObject*(const std::string& path)>& byPath) {
  std::vector<Deferred> pending;
  // The list is swapped out, so an assign that deferred another reference would not disturb this
  // loop.
  pending.swap(deferred);
  for (auto& d : pending) {
    GameObject* target = nullptr;
    std::string described;
    if (d.value.is_string()) {
      described = d.value.get<std::string>();
      target = byPath(described);
    } else if (d.value.is_object() && d.value.contains("template") && d.value["template"].is_string()) {
      described = "template " + d.value["template"].get<std::string>();
      target = Resources::LoadTemplate(d.value["template"].get<std::string>());
    } else {
      // Ends the whole pass: the references after this one stay unassigned and the waiting steps
      // do not run.
      return Fail("a reference is a path or {\"template\": path}");
    }
    if (!target) Unresolved("reference '" + described + "' does not resolve");
    else if (!d.assign(target)) Unresolved("reference '" + described + "' is not of the expected type");
  }
  std::vector<std::function<void()>> steps;
  steps.swap(afterReferences);
  // AddAccessor has already called the setter once with the references still empty; these steps
  // call it again with the same value, now filled in. They wait for the whole loop because one
  // value may hold several references.
  for (auto& step : steps) step();
  return true;
}

}  // namespace Engine
