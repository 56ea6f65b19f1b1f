#pragma once
// The defaults of HTML elements that every page is laid out with before its own stylesheets.

namespace Engine {

extern const char* const PageMasterStylesheet;

}  // namespace Engine
