/*
 * Writes /data back with FS.syncfs and merges requests made during a write: three calls meanwhile
 * leave the state at "again" and cause one further write.
 */
#include "platform/backends/web/WebStorage.h"

#include <emscripten.h>

namespace Engine::WebStorage {

// clang-format off
EM_JS(void, proud_store_data, (), {
  if (!Module.proudStoreData) {
    // "idle", "storing", or "again" (storing, and another write is due).
    Module.proudStoreState = "idle";
    Module.proudStoreData = function() {
      if (typeof IDBFS === "undefined" || !FS.analyzePath("/data").exists) return;
      if (Module.proudStoreState !== "idle") {
        Module.proudStoreState = "again";
        return;
      }
      Module.proudStoreState = "storing";
      // The argument false selects the direction from memory to IndexedDB; true would load
      // instead.
      FS.syncfs(false, function(error) {
        if (error) console.warn("Proud: the data folder could not be stored: " + error);
        const again = Module.proudStoreState === "again";
        // Must precede the repeated call, which would otherwise only mark itself as due.
        Module.proudStoreState = "idle";
        if (again) Module.proudStoreData();
      });
    };
  }
  Module.proudStoreData();
});
// clang-format on

void Store() { proud_store_data(); }

}  // namespace Engine::WebStorage
