#pragma once
// Runs the application in the hosting page's canvas: WebGL2, the page's input, the frames driven
// by the browser's animation frames (emscripten_set_main_loop), the calls into the page. The
// same module runs under node, where only the headless runner works.
#include <string>
#include <vector>

#include "platform/engine/Runner.h"

namespace Engine {

// True in a browser page, false under node.
bool InBrowser();
// The command line of the browser build: the content packed at /content and the data folder
// /data (in the browser kept in IndexedDB), in a page the browser's platform kind; then the
// given arguments, which override them.
std::vector<std::string> WebArguments(const std::vector<std::string>& given);
// Starts the frames and returns at once; the run ends when the application quits.
int RunBrowser(const RunnerOptions& options);

}  // namespace Engine
