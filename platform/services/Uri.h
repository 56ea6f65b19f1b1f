#pragma once
// An absolute URI (scheme and host), checked and normalised when parsed.
#include <string>
#include <string_view>

namespace Engine {

class Uri {
 public:
  // Accepts only absolute URIs; otherwise fills error with the reason and returns false.
  static bool TryParse(std::string_view text, Uri& uri, std::string& error);

  const std::string& Text() const { return text; }

 private:
  std::string text;
};

}  // namespace Engine
