#include "platform/backends/web/WebStorage.h"

#include <emscripten.h>

namespace Engine::WebStorage {

// clang-format off
EM_JS(void, proud_store_data, (), {
  if (typeof IDBFS === 'undefined' || Module.proudStoring || !FS.analyzePath('/data').exists) return;
  Module.proudStoring = true;
  FS.syncfs(false, function(error) {
    Module.proudStoring = false;
    if (error) console.warn('Proud: the data folder could not be stored: ' + error);
  });
});
// clang-format on

void Store() { proud_store_data(); }

}  // namespace Engine::WebStorage
