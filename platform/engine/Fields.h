#pragma once
// Serialized fields, declared once per type. The same declaration loads a component (or a
// plain struct) from a content file and copies it when a template is instantiated:
//
//   void MainScreen::DeclareFields(Engine::FieldList& f) {
//     Screen::DeclareFields(f);
//     f.Add("title", &MainScreen::title);
//   }
//
// FieldCodec<T> knows how to read and copy one value type; specialise it for new types.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Types.h"

namespace Engine {

class GameObject;
using Json = nlohmann::json;

// Reading one content file: collects the error and the references to resolve at the end.
class LoadContext {
 public:
  explicit LoadContext(std::string filePath) : path(std::move(filePath)) {}
  bool Fail(std::string reason) {
    if (error.empty()) error = std::move(reason);
    return false;
  }
  const std::string& Error() const { return error; }
  const std::string& Path() const { return path; }
  // Reports (once per file), naming the file, a reference to something that does not exist
  // or does not load; the loading goes on with that field empty.
  void Unresolved(const std::string& reason);
  // References are resolved once every object of the file exists. The resolver receives the
  // object that the text names (a path inside the file, or a template) and returns false when
  // it is the wrong kind.
  void DeferObjectRef(const Json& value, std::function<bool(GameObject*)> assign);
  std::size_t DeferredReferences() const { return deferred.size(); }
  // Runs once the references of the file are resolved (a setter then gets the resolved value).
  void AfterReferences(std::function<void()> step) { afterReferences.push_back(std::move(step)); }
  // Called by the loader. A reference that does not resolve (or names the wrong kind of
  // object) is reported and leaves its field empty; false (with an error) only for a
  // malformed reference.
  bool ResolveAll(const std::function<GameObject*(const std::string& path)>& byPath);

 private:
  struct Deferred {
    Json value;
    std::function<bool(GameObject*)> assign;
  };
  std::string path;
  std::string error;
  std::vector<Deferred> deferred;
  std::vector<std::function<void()>> afterReferences;
  std::vector<std::string> reported;
};

// Copying one object tree: maps every original object and component to its clone.
class CloneContext {
 public:
  void Map(const Object* original, Object* clone) { map[original] = clone; }
  template <class T>
  T* Remap(T* original) const {
    if (!original) return nullptr;
    auto it = map.find(original);
    return it == map.end() ? original : dynamic_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map;
};

template <class T, class Enable = void>
struct FieldCodec;

template <class Owner>
struct FieldInfoT {
  std::string name;
  std::function<bool(Owner&, const Json&, LoadContext&)> load;
  std::function<void(const Owner&, Owner&, CloneContext&)> copy;
};

template <class Owner>
class FieldListT {
 public:
  template <class C, class T>
  void Add(std::string name, T C::*member) {
    FieldInfoT<Owner> info;
    info.name = name;
    info.load = [member](Owner& owner, const Json& json, LoadContext& ctx) {
      return FieldCodec<T>::Load(json, static_cast<C&>(owner).*member, ctx);
    };
    info.copy = [member](const Owner& from, Owner& to, CloneContext& ctx) {
      FieldCodec<T>::Copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, ctx);
    };
    fields.push_back(std::move(info));
  }
  // A field whose value goes through a setter (for properties with side effects).
  template <class C, class T>
  void AddProperty(std::string name, T (C::*getter)() const, void (C::*setter)(T)) {
    AddAccessor<C, std::decay_t<T>>(std::move(name), [getter](const C& c) { return (c.*getter)(); },
                                    [setter](C& c, std::decay_t<T> v) { (c.*setter)(v); });
  }
  template <class C, class T>
  void AddProperty(std::string name, const T& (C::*getter)() const, void (C::*setter)(const T&)) {
    AddAccessor<C, T>(std::move(name), [getter](const C& c) { return (c.*getter)(); },
                      [setter](C& c, T v) { (c.*setter)(v); });
  }

  const FieldInfoT<Owner>* Find(const std::string& name) const {
    for (const auto& f : fields)
      if (f.name == name) return &f;
    return nullptr;
  }
  const std::vector<FieldInfoT<Owner>>& All() const { return fields; }

 private:
  template <class C, class T, class Get, class Set>
  void AddAccessor(std::string name, Get get, Set set) {
    FieldInfoT<Owner> info;
    info.name = name;
    info.load = [get, set](Owner& owner, const Json& json, LoadContext& ctx) {
      // References in the value are resolved after the whole file is built: the value is kept
      // until then and set again once they are.
      auto value = std::make_shared<T>(get(static_cast<C&>(owner)));
      const std::size_t references = ctx.DeferredReferences();
      if (!FieldCodec<T>::Load(json, *value, ctx)) return false;
      C& target = static_cast<C&>(owner);
      set(target, *value);
      if (ctx.DeferredReferences() != references) ctx.AfterReferences([set, &target, value] { set(target, *value); });
      return true;
    };
    info.copy = [get, set](const Owner& from, Owner& to, CloneContext& ctx) {
      T value{};
      FieldCodec<T>::Copy(get(static_cast<const C&>(from)), value, ctx);
      set(static_cast<C&>(to), value);
    };
    fields.push_back(std::move(info));
  }
  std::vector<FieldInfoT<Owner>> fields;
};

// Loads every member of `json` into `owner`; unknown names are errors.
template <class Owner>
bool LoadFields(const FieldListT<Owner>& list, Owner& owner, const Json& json, LoadContext& ctx,
                const std::vector<std::string>& ignored = {}) {
  if (!json.is_object()) return ctx.Fail("expected an object");
  for (auto it = json.begin(); it != json.end(); ++it) {
    bool skip = false;
    for (const auto& name : ignored) skip = skip || name == it.key();
    if (skip) continue;
    const auto* field = list.Find(it.key());
    if (!field) return ctx.Fail("unknown field '" + it.key() + "'");
    if (!field->load(owner, it.value(), ctx)) return ctx.Fail("bad value of field '" + it.key() + "'");
  }
  return true;
}

template <class Owner>
void CopyFields(const FieldListT<Owner>& list, const Owner& from, Owner& to, CloneContext& ctx) {
  for (const auto& f : list.All()) f.copy(from, to, ctx);
}

// ---- value codecs ----

template <class T>
struct PlainCodec {
  static void Copy(const T& from, T& to, CloneContext&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
  static bool Load(const Json& j, bool& v, LoadContext&) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
  }
};

// A JSON number as T when it is one and T can hold it (an integer type takes integers only);
// false for anything else, without converting out of range.
template <class T>
bool JsonNumberAs(const Json& j, T& out) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    const double value = j.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(value);
    return true;
  } else {
    if (j.is_number_unsigned()) {
      const auto value = j.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(value);
      return true;
    }
    if (!j.is_number_integer()) return false;
    const auto value = j.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (value < 0 || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        return false;
    } else {
      if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          value > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        return false;
    }
    out = static_cast<T>(value);
    return true;
  }
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : PlainCodec<T> {
  static bool Load(const Json& j, T& v, LoadContext&) { return JsonNumberAs(j, v); }
};

// Enumerations are written as their integer value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCodec<T> {
  static bool Load(const Json& j, T& v, LoadContext&) {
    std::underlying_type_t<T> value{};
    if (!JsonNumberAs(j, value)) return false;
    v = static_cast<T>(value);
    return true;
  }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
  static bool Load(const Json& j, std::string& v, LoadContext&) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
  }
};

bool LoadFloats(const Json& j, float* out, int count);

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : PlainCodec<glm::vec<N, float, glm::defaultp>> {
  static bool Load(const Json& j, glm::vec<N, float, glm::defaultp>& v, LoadContext&) {
    return LoadFloats(j, &v[0], N);
  }
};

template <>
struct FieldCodec<Vector2Int> : PlainCodec<Vector2Int> {
  static bool Load(const Json& j, Vector2Int& v, LoadContext&);
};

// Written as Euler angles in degrees [x, y, z].
template <>
struct FieldCodec<Quaternion> : PlainCodec<Quaternion> {
  static bool Load(const Json& j, Quaternion& v, LoadContext&);
};

// Written as [r, g, b, a] floats or as a "#rrggbb" / "#rrggbbaa" text.
template <>
struct FieldCodec<Color> : PlainCodec<Color> {
  static bool Load(const Json& j, Color& v, LoadContext&);
};

// Written as [x, y, width, height].
template <>
struct FieldCodec<Rect> : PlainCodec<Rect> {
  static bool Load(const Json& j, Rect& v, LoadContext&);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Load(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) return false;
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
      if (!FieldCodec<T>::Load(j[i], v[i], ctx)) return false;
    return true;
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, CloneContext& ctx) {
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], ctx);
  }
};

// A reference to a scene object or a component: the text is a path of object names inside
// the same file ("." for the file's root, "Panel/Title" below it), or {"template": "path"}
// for a template from the resources. A component reference takes the first component of
// that type on the named object. null is none.
GameObject* ObjectOf(Object* target);
Component* FirstComponentOf(GameObject* object, const std::function<bool(Component*)>& matches);

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
  static bool Load(const Json& j, Ref<T>& v, LoadContext& ctx) {
    v = nullptr;
    if (j.is_null()) return true;
    if (!j.is_string() && !j.is_object()) return false;
    Ref<T>* slot = &v;
    ctx.DeferObjectRef(j, [slot](GameObject* object) {
      if constexpr (std::is_same_v<T, GameObject>) {
        *slot = object;
        return true;
      } else {
        Component* c = FirstComponentOf(object, [](Component* candidate) { return dynamic_cast<T*>(candidate); });
        *slot = dynamic_cast<T*>(c);
        return c != nullptr;
      }
    });
    return true;
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, CloneContext& ctx) { to = ctx.Remap(from.Get()); }
};

// Plain structs with their own DeclareFields(FieldListT<S>&) are written as objects.
template <class S>
struct FieldCodec<S, std::enable_if_t<!std::is_base_of_v<Component, S> &&
                                      std::is_same_v<decltype(S::DeclareFields(std::declval<FieldListT<S>&>())), void>>> {
  static const FieldListT<S>& Fields() {
    static const FieldListT<S> list = [] {
      FieldListT<S> l;
      S::DeclareFields(l);
      return l;
    }();
    return list;
  }
  static bool Load(const Json& j, S& v, LoadContext& ctx) { return LoadFields(Fields(), v, j, ctx); }
  static void Copy(const S& from, S& to, CloneContext& ctx) { CopyFields(Fields(), from, to, ctx); }
};

}  // namespace Engine
