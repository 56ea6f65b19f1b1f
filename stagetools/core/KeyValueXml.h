#pragma once
// The key/value XML files of the configuration and the locale: every direct child of the
// root is one entry, element name = key, inner text = value.
#include <map>
#include <string>

namespace StageTools::Core {

// Adds the entries of `text` to `entries` in document order. False with a description on
// malformed XML or a key that occurs twice; the entries before the failure stay. A root of
// another name gives no entries and no failure.
bool ReadKeyValueXml(const std::string& text, const std::string& rootName, std::map<std::string, std::string>& entries,
                     std::string& failure);

}  // namespace StageTools::Core
