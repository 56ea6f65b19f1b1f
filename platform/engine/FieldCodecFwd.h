#pragma once
// Declares a FieldCodec specialisation (see Fields.h) in a light header, next to the type it
// reads, so that every user of the type sees it; the definitions live in a .cpp file:
//
//   enum class ShaderKind { Unlit, Lit };
//   PROUD_DECLARE_FIELD_CODEC(Engine::ShaderKind)
//
// Use it at global scope.
#include <nlohmann/json_fwd.hpp>

namespace Engine {
class LoadContext;
class CloneContext;
template <class T, class Enable>
struct FieldCodec;
}  // namespace Engine

#define PROUD_DECLARE_FIELD_CODEC(Type)                                                     \
  template <>                                                                               \
  struct Engine::FieldCodec<Type, void> {                                                   \
    static bool Load(const nlohmann::json& json, Type& value, ::Engine::LoadContext& ctx); \
    static void Copy(const Type& from, Type& to, ::Engine::CloneContext& ctx);             \
  };
