#pragma once
// The data folder of the browser build, /data, lives in the browser's IndexedDB (emscripten's
// IDBFS). The hosting page mounts it and loads it before the program starts; Store writes the
// files changed since the last time back, in the background. One write runs at a time: a
// Store during a write starts another as soon as it is done, so nothing written before a
// Store is left out. The page calls the same function (Module.proudStoreData) when it is hidden
// or closed; Module.proudStoreState tells whether a write runs ("idle" when none).
namespace Engine::WebStorage {

void Store();

}  // namespace Engine::WebStorage
