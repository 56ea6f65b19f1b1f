// The glTF library's implementation, compiled once. Its writer uses file streams even when
// file system access is off.
#include <fstream>
#define TINYGLTF_IMPLEMENTATION
#include "platform/render/TinyGltf.h"
