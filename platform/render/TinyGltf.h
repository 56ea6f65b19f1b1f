#pragma once
// The glTF library, set up for files read from memory: no file system access (a model names no
// outside file), no image decoding (textures are decoded by Texture2D), no writing.
#define TINYGLTF_NO_FS
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>
