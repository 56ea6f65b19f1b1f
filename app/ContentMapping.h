/*
 * Holds plain values that AppData fills from the attributes of one XML element and then shares as
 * const.
 */
#pragma once
// One entry of the content mapping: a button of the menu `Id` and what it opens.
#include <string>

namespace Game {

class ContentMapping {
 public:
  ContentMapping() = default;
  // The order differs from that of the members: veskUrl comes last here. Most parameters are
  // strings, so swapped arguments would still compile.
  ContentMapping(std::string id, std::string buttonType, std::string configFile, std::string contentClass,
                 std::string url, bool childs, std::string title, std::string icon, std::string color,
                 std::string veskUrl)
      : Id(std::move(id)),
        ButtonType(std::move(buttonType)),
        ConfigFile(std::move(configFile)),
        ContentClass(std::move(contentClass)),
        Url(std::move(url)),
        VeskUrl(std::move(veskUrl)),
        Childs(childs),
        Title(std::move(title)),
        Icon(std::move(icon)),
        Color(std::move(color)) {}

  std::string Id;
  std::string ButtonType;
  std::string ConfigFile;
  std::string ContentClass;
  std::string Url;
  std::string VeskUrl;
  // Stays false when the XML element has no such attribute.
  bool Childs = false;
  std::string Title;
  std::string Icon;
  std::string Color;
};

}  // namespace Game
