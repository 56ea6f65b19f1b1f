#pragma once
// Reading enumerations of render and animation data by name ("Lit", "Orthographic") or by
// their integer value, for the FieldCodec definitions in .cpp files.
#include <cstddef>
#include <utility>

#include "platform/engine/Fields.h"

namespace Engine {

template <class T, std::size_t N>
bool LoadNamedEnum(const Json& json, T& value, const std::pair<const char*, T> (&names)[N]) {
  int number = 0;
  const bool isNumber = JsonNumberAs(json, number);
  for (const auto& [name, candidate] : names) {
    const bool matches = json.is_string() ? json.get<std::string>() == name
                         : isNumber      ? number == static_cast<int>(candidate)
                                         : false;
    if (matches) {
      value = candidate;
      return true;
    }
  }
  return false;
}

}  // namespace Engine

// Defines the codec declared with PROUD_DECLARE_FIELD_CODEC from a table of names.
#define PROUD_DEFINE_ENUM_CODEC(Type, ...)                                                                     \
  bool Engine::FieldCodec<Type, void>::Load(const nlohmann::json& json, Type& value, ::Engine::LoadContext&) { \
    static const std::pair<const char*, Type> names[] = {__VA_ARGS__};                                       \
    return ::Engine::LoadNamedEnum(json, value, names);                                                       \
  }                                                                                                           \
  void Engine::FieldCodec<Type, void>::Copy(const Type& from, Type& to, ::Engine::CloneContext&) { to = from; }
