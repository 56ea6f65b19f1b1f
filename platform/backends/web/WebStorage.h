#pragma once
// The data folder of the browser build, /data, lives in the browser's IndexedDB (emscripten's
// IDBFS). The hosting page mounts it and loads it before the program starts; Store writes the
// files changed since the last time back (in the background; one write at a time).
namespace Engine::WebStorage {

void Store();

}  // namespace Engine::WebStorage
