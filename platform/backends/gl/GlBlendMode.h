#pragma once
// How a draw meets what is already drawn. Opaque draws write depth; blended ones only test it.
// Coverage accumulates in alpha either way, so render textures keep a usable alpha.
namespace Engine {

class Material;

enum class BlendMode { Opaque, Alpha, Additive };

// Transparent and line materials blend by alpha, particle materials add; the rest are opaque.
BlendMode BlendModeOf(const Material& material);
void ApplyBlendMode(BlendMode mode);

}  // namespace Engine
