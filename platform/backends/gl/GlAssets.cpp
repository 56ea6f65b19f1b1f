/*
 * Holds the GL copies of meshes, textures, pictures and render targets, made when first asked for.
 * Entries are keyed by asset address and remember their owner weakly, so an address reused by a
 * new asset is noticed. Meshes and 2D textures are uploaded again when their version changes,
 * while pictures and render targets are handled once per entry. Texture lookups with nothing to
 * show fall back to a shared white pixel. Creating, looking up and sweeping all issue GL calls, so
 * the context must be current.
 */
#include "platform/backends/gl/GlAssets.h"

#include <algorithm>
#include <vector>

#include <stb/stb_image_resize.h>

#include "platform/engine/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Picture.h"

namespace Engine {
namespace {

constexpr int kMeshFloats = 12;  // position 3, normal 3, uv 2, colour 4

GLenum ColorFormatOf(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::RGB565: return GL_RGB565;
    case RenderTextureFormat::ARGBHalf: return GL_RGBA16F;
    default: return GL_RGBA8;
  }
}

// Counts halvings of the longer side down to 1: 256 by 64 gives 9 levels, and 5 by 5 gives 3 (5,
// 2, 1).
int MipLevels(int width, int height) {
  int levels = 1;
  for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
  return levels;
}

// The entry of the asset; one left by a dead asset at the same address starts over.
template <class Entry, class Asset>
Entry& EntryFor(std::unordered_map<const void*, Entry>& map, const std::shared_ptr<Asset>& asset) {
  // A new key gets an entry with no owner, which also counts as expired, so new and stale entries
  // take the same path. Resetting a stale one releases the GL objects it held.
  Entry& entry = map[asset.get()];
  if (entry.owner.expired()) {
    entry = Entry{};
    entry.owner = asset;
  }
  return entry;
}

// Uploads 8-bit RGBA rows (bottom row first) with their mipmaps into the bound texture;
// returns the number of levels. The smaller levels are made here rather than by the driver: a
// software driver renders them, and afterwards takes each draw sampling the texture for one
// that has to wait until the rasteriser has finished everything queued.
int UploadRgba(int width, int height, const void* pixels) {
  Gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  const int levels = MipLevels(width, height);
  // Two buffers take turns because each level is reduced from the one above: level 2 writes the
  // first while reading level 1 from the second.
  std::vector<unsigned char> made[2];
  const auto* above = static_cast<const unsigned char*>(pixels);
  for (int level = 1; level < levels; ++level) {
    // Each side halves rounding down but never below 1, so 5 by 2 becomes 2 by 1 and then 1 by 1.
    const int aboveWidth = std::max(width >> (level - 1), 1), aboveHeight = std::max(height >> (level - 1), 1);
    const int w = std::max(width >> level, 1), h = std::max(height >> level, 1);
    std::vector<unsigned char>& out = made[level % 2];
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // The four channels are averaged independently, with no weighting by alpha and no gamma
    // conversion.
    stbir_resize_uint8_generic(above, aboveWidth, aboveHeight, 0, out.data(), w, h, 0, 4, STBIR_ALPHA_CHANNEL_NONE, 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    Gl::TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    above = out.data();
  }
  Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  return levels;
}

// Returns null when there is nothing to draw or the mesh fails validation. Validation has to come
// first, because the loops below index vertices and attributes without checking.
std::unique_ptr<GlMeshBuffers> Upload(const Mesh& source) {
  if (source.triangles.empty()) return nullptr;
  if (const std::string problem = source.Validate(); !problem.empty()) {
    Log::Warning("Mesh '" + source.name + "' is not drawn: " + problem);
    return nullptr;
  }
  Mesh withNormals;
  const Mesh* mesh = &source;
  if (source.normals.empty()) {
    // Normals are computed on a copy, so drawing a mesh leaves the asset itself unchanged.
    withNormals = source;
    withNormals.RecalculateNormals();
    mesh = &withNormals;
  }
  std::vector<float> data;
  data.reserve(mesh->vertices.size() * kMeshFloats);
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Vector3& p = mesh->vertices[i];
    const Vector3& n = mesh->normals[i];
    // Missing coordinates become zero and missing colours white, which keeps every vertex at 12
    // floats; vertexColors records whether colours were really given.
    const Vector2 uv = mesh->uv.empty() ? Vector2(0.0f) : mesh->uv[i];
    const Color c = mesh->colors.empty() ? Color::White() : mesh->colors[i];
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  auto buffers = std::make_unique<GlMeshBuffers>();
  buffers->vertexColors = !mesh->colors.empty();
  // The vertex array is bound first because it records the attribute layout and the index buffer
  // bound after it.
  Gl::BindVertexArray(buffers->vertexArray);
  Gl::BindBuffer(GL_ARRAY_BUFFER, buffers->vertexBuffer);
  Gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  const GLsizei stride = kMeshFloats * sizeof(float);
  const int sizes[] = {3, 3, 2, 4};
  std::size_t offset = 0;
  for (GLuint attribute = 0; attribute < 4; ++attribute) {
    Gl::EnableVertexAttribArray(attribute);
    Gl::VertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offset * sizeof(float)));
    // The offsets come to 0, 3, 6 and 8 floats, or 0, 12, 24 and 32 bytes within a stride of 48.
    offset += static_cast<std::size_t>(sizes[attribute]);
  }
  Gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers->indexBuffer);
  Gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(int)),
                 mesh->triangles.data(), GL_STATIC_DRAW);
  buffers->indexCount = static_cast<GLsizei>(mesh->triangles.size());
  // Measures each triangle's three sides in the mesh's own units; the remainder closes the
  // triangle, taking corner 2 back to corner 0. Leftover indices that do not fill a triangle are
  // ignored.
  for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3)
    for (std::size_t k = 0; k < 3; ++k) {
      const Vector3& a = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t + k])];
      const Vector3& b = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t + (k + 1) % 3])];
      buffers->longestEdge = std::max(buffers->longestEdge, glm::length(b - a));
    }
  // Unbinding keeps later index buffer bindings from altering this vertex array.
  Gl::BindVertexArray(0);
  return buffers;
}

}  // namespace

GlMeshBuffers::GlMeshBuffers() {
  Gl::GenVertexArrays(1, &vertexArray);
  Gl::GenBuffers(1, &vertexBuffer);
  Gl::GenBuffers(1, &indexBuffer);
}

// Deletion is tied to the object's lifetime, so replacing or erasing an entry frees its GL
// buffers.
GlMeshBuffers::~GlMeshBuffers() {
  Gl::DeleteVertexArrays(1, &vertexArray);
  Gl::DeleteBuffers(1, &vertexBuffer);
  Gl::DeleteBuffers(1, &indexBuffer);
}

GlTexture::GlTexture() { Gl::GenTextures(1, &id); }
GlTexture::~GlTexture() { Gl::DeleteTextures(1, &id); }

// The pointer belongs to the entry: a later call after a version change replaces the buffers, and
// a sweep may drop them, so callers should ask again rather than keep it.
const GlMeshBuffers* GlAssets::MeshBuffers(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh) return nullptr;
  MeshEntry& entry = EntryFor(meshes, mesh);
  if (entry.version != mesh->Version()) {
    entry.buffers = Upload(*mesh);
    // The version is stored even when the upload gave null, so a rejected mesh is not retried, or
    // warned about, until it changes.
    entry.version = mesh->Version();
  }
  return entry.buffers.get();
}

// Made on first request and then shared by every fallback, so its contents must stay white.
GLuint GlAssets::WhiteTexture() {
  if (!white) {
    white = std::make_unique<GlTexture>();
    const unsigned char pixel[4] = {255, 255, 255, 255};
    Gl::BindTexture(GL_TEXTURE_2D, white->id);
    Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    Gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  }
  return white->id;
}

GLuint GlAssets::TextureOf(const std::shared_ptr<Texture>& texture, int mipLimit) {
  // Render targets are tested first, since their texture belongs to the framebuffer and is not
  // uploaded from pixels. One that could not be created shows as white.
  if (auto target = std::dynamic_pointer_cast<RenderTexture>(texture)) {
    const GlFramebuffer* framebuffer = Target(target);
    return framebuffer && framebuffer->Texture() ? framebuffer->Texture() : WhiteTexture();
  }
  auto picture = std::dynamic_pointer_cast<Texture2D>(texture);
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return WhiteTexture();
  TextureEntry& entry = EntryFor(textures, picture);
  if (!entry.texture) entry.texture = std::make_unique<GlTexture>();
  // Bound even when nothing needs uploading, because the parameter call below acts on the bound
  // texture.
  Gl::BindTexture(GL_TEXTURE_2D, entry.texture->id);
  if (entry.version != picture->Version()) {
    entry.levels = UploadRgba(picture->Width(), picture->Height(), picture->Pixels().data());
    entry.version = picture->Version();
    // A new upload may have a different number of levels, so the remembered limit is dropped and
    // the base level is set again.
    entry.mipLimit = -1;
  }
  if (entry.mipLimit != mipLimit) {
    // Raising the base level makes sampling skip the largest images. The clamp keeps it on an
    // existing level: a limit of 5 on a texture with 3 levels uses level 2.
    Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::clamp(mipLimit, 0, entry.levels - 1));
    entry.mipLimit = mipLimit;
  }
  return entry.texture->id;
}

GLuint GlAssets::TextureOf(const std::shared_ptr<Picture>& picture) {
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return WhiteTexture();
  PictureEntry& entry = EntryFor(pictures, picture);
  // Pixels are uploaded only when the entry is new. On later calls nothing is bound, so the caller
  // has to bind the returned id itself.
  if (!entry.texture) {
    entry.texture = std::make_unique<GlTexture>();
    Gl::BindTexture(GL_TEXTURE_2D, entry.texture->id);
    // Pictures keep their top row first; textures start at the bottom.
    const auto stride = static_cast<std::size_t>(picture->Width()) * 4;
    std::vector<std::uint8_t> rows(picture->Pixels().size());
    // Row y is copied to row height - 1 - y: in a picture 3 rows high, row 0 lands in row 2.
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture->Height()); ++y)
      std::copy_n(picture->Pixels().begin() + static_cast<std::ptrdiff_t>(y * stride), stride,
                  rows.end() - static_cast<std::ptrdiff_t>((y + 1) * stride));
    UploadRgba(picture->Width(), picture->Height(), rows.data());
  }
  return entry.texture->id;
}

GlFramebuffer* GlAssets::Target(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture) return nullptr;
  TargetEntry& entry = EntryFor(targets, texture);
  // The flag also covers a failed attempt, so null is returned from then on without trying or
  // warning again.
  if (entry.made) return entry.framebuffer.get();
  entry.made = true;
  // A target can be made in the middle of another camera's pass: keep that pass's state.
  GLint bound = 0, scissor = 0;
  Gl::GetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  Gl::GetIntegerv(GL_SCISSOR_TEST, &scissor);
  FramebufferFormat format;
  format.depthBits = texture->Depth();
  format.depthAsTexture = texture->Format() == RenderTextureFormat::Depth;
  format.colorFormat = format.depthAsTexture ? 0 : ColorFormatOf(texture->Format());
  // A depth-only target has no colour attachment, so a requested depth of 0 bits would leave it
  // with nothing to render into.
  if (format.depthAsTexture && format.depthBits == 0) format.depthBits = 24;
  auto framebuffer = std::make_unique<GlFramebuffer>();
  bool ok = framebuffer->Create(texture->Width(), texture->Height(), format);
  // The second attempt is made only when it would differ: not if the colour was already 8-bit
  // RGBA, nor for a depth-only target.
  if (!ok && format.colorFormat != GL_RGBA8 && !format.depthAsTexture) {
    // Half-float and 16-bit colour are not renderable everywhere: fall back to 8-bit RGBA.
    format.colorFormat = GL_RGBA8;
    ok = framebuffer->Create(texture->Width(), texture->Height(), format);
  }
  if (!ok) {
    Log::Warning("Render texture '" + texture->Name() + "' (" + std::to_string(texture->Width()) + "x" +
                 std::to_string(texture->Height()) + ") cannot be rendered to");
  } else {
    // Start transparent, not with whatever the memory held.
    Gl::Disable(GL_SCISSOR_TEST);
    // The clear relies on Create leaving the new framebuffer bound. Scissoring is off because a
    // scissor box would confine the clear to part of the target.
    Gl::ClearColor(0, 0, 0, 0);
    Gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (scissor) Gl::Enable(GL_SCISSOR_TEST);
    entry.framebuffer = std::move(framebuffer);
  }
  // Runs after failure too, so the interrupted pass goes on drawing into its own framebuffer.
  Gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  return entry.framebuffer.get();
}

void GlAssets::Sweep() {
  // Erasing an entry destroys the GL objects it owns. Without this, those of a dead asset would
  // stay allocated until its address happened to be used again.
  std::erase_if(meshes, [](const auto& item) { return item.second.owner.expired(); });
  std::erase_if(textures, [](const auto& item) { return item.second.owner.expired(); });
  std::erase_if(pictures, [](const auto& item) { return item.second.owner.expired(); });
  std::erase_if(targets, [](const auto& item) { return item.second.owner.expired(); });
}

}  // namespace Engine
