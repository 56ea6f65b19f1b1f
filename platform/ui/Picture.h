#pragma once
// A decoded picture: 8-bit RGBA pixels, rows from the top. Pictures of the application
// resources are loaded once per world by their path without extension.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Picture {
 public:
  Picture(int width, int height, std::vector<std::uint8_t> rgba, std::string name);

  int Width() const { return width; }
  int Height() const { return height; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels; }
  const std::string& Name() const { return name; }

  // PNG, JPEG, BMP, GIF or TGA bytes; none (and the reason in *error) when unreadable.
  static std::shared_ptr<Picture> Decode(const std::string& bytes, std::string name, std::string* error = nullptr);
  static std::shared_ptr<Picture> LoadFile(const std::string& path, std::string* error = nullptr);
  // "Icons/Back" is resources/Icons/Back.png (or .jpg, .jpeg); a missing or unreadable file
  // is logged once and gives none.
  static std::shared_ptr<Picture> Load(const std::string& resourcePath);

 private:
  int width;
  int height;
  std::vector<std::uint8_t> pixels;
  std::string name;
};

// The part of a picture an image shows (the whole picture) and its pixel density.
struct Sprite {
  std::string name;
  std::shared_ptr<Picture> picture;
  float pixelsPerUnit = 100;

  float Width() const { return picture ? static_cast<float>(picture->Width()) : 0.0f; }
  float Height() const { return picture ? static_cast<float>(picture->Height()) : 0.0f; }
  static std::shared_ptr<Sprite> Of(std::shared_ptr<Picture> picture);
  // The sprite of a resource picture; none when the picture is missing.
  static std::shared_ptr<Sprite> Load(const std::string& resourcePath);
};

}  // namespace Engine
