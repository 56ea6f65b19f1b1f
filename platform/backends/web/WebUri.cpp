// URI parsing in the browser build: the JavaScript URL parser (browsers and node) stands in for
// libcurl's. An absolute URI needs a scheme and, but for file URIs, a host.
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/services/Uri.h"

namespace Engine {
namespace {

// clang-format off
// The normalised URI, or "!" and the reason; the caller frees the text.
EM_JS(char*, proud_parse_uri, (const char* text), {
  let result;
  try {
    const url = new URL(UTF8ToString(text));
    result = url.host === "" && url.protocol !== "file:" ? "!No host part in the URL" : url.href;
  } catch (e) {
    result = "!Malformed input to a URL function";
  }
  const size = lengthBytesUTF8(result) + 1;
  const copy = _malloc(size);
  stringToUTF8(result, copy, size);
  return copy;
});
// clang-format on

}  // namespace

bool Uri::TryParse(std::string_view text, Uri& uri, std::string& error) {
  // A string with an embedded NUL is not a URI.
  const std::string terminated(text);
  if (terminated.size() != std::char_traits<char>::length(terminated.c_str()) || terminated.empty()) {
    error = "Invalid URI: Malformed input to a URL function";
    return false;
  }
  const std::unique_ptr<char, decltype(&std::free)> parsed(proud_parse_uri(terminated.c_str()), std::free);
  const std::string result = parsed.get();
  if (!result.empty() && result[0] == '!') {
    error = "Invalid URI: " + result.substr(1);
    return false;
  }
  uri.text = result;
  return true;
}

}  // namespace Engine
