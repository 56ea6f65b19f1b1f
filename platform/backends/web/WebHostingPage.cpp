/*
 * Passes the engine's calls to JavaScript as a function name and one JSON text. CallPage packs the
 * arguments into an array, and proud_call_page parses it and applies the function to it.
 */
#include "platform/backends/web/WebHostingPage.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/services/HostingPage.h"

namespace Engine {
namespace {

// clang-format off
EM_JS(void, proud_call_page, (const char* name, const char* arguments), {
  const functionName = UTF8ToString(name);
  const target = typeof window !== 'undefined' ? window[functionName] : undefined;
  if (typeof target !== 'function') {
    // Under node there is no window, so target is undefined and the call ends here.
    console.warn('Proud: the page has no function ' + functionName);
    return;
  }
  target.apply(window, JSON.parse(UTF8ToString(arguments)));
});
// clang-format on

void CallPage(const HostingCall& call) {
  // The text "level" and the number 3 become ["level",3.0], which the page receives as two
  // parameters.
  nlohmann::json arguments = nlohmann::json::array();
  for (const HostingArgument& argument : call.arguments) {
    if (const auto* text = std::get_if<std::string>(&argument)) arguments.push_back(*text);
    else arguments.push_back(std::get<double>(argument));
  }
  proud_call_page(call.function.c_str(), arguments.dump().c_str());
}

}  // namespace

void SetHostingPageBackend(bool installed) { HostingPage::SetBackend(installed ? CallPage : nullptr); }

}  // namespace Engine
