/*
 * Lets libcurl's URL parser check the text and write it back in normalised form. The target Uri is
 * assigned after both steps succeed, so a failed parse leaves its old text in place.
 */
#include "platform/services/Uri.h"

#include <curl/curl.h>

#include <memory>

namespace Engine {

bool Uri::TryParse(std::string_view text, Uri& uri, std::string& error) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  if (!handle) {
    error = "Invalid URI: out of memory";
    return false;
  }
  // curl_url_set needs a terminated string; a string with an embedded NUL is not a URI.
  const std::string terminated(text);
  CURLUcode code = terminated.size() == std::char_traits<char>::length(terminated.c_str())
                       ? curl_url_set(handle.get(), CURLUPART_URL, terminated.c_str(), 0)
                       : CURLUE_MALFORMED_INPUT;
  char* normalised = nullptr;
  if (code == CURLUE_OK) code = curl_url_get(handle.get(), CURLUPART_URL, &normalised, 0);
  if (code != CURLUE_OK) {
    error = std::string("Invalid URI: ") + curl_url_strerror(code);
    return false;
  }
  // The string belongs to libcurl: it is copied here, then released with curl_free().
  uri.text = normalised;
  curl_free(normalised);
  return true;
}

}  // namespace Engine
