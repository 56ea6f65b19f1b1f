#pragma once
// A content view with a heading and a longer localised text ("Locale/<language>/<key>").
// Made by its class name it shows its own key and title; from a content configuration file
// (<Content Class="TextContent" Key="..." Title="..."/>) those of the file.
#include <string>

#include "app/content/ContentBase.h"

namespace Engine {
class Text;
}

namespace Game {

class TextContent : public ContentBase {
 public:
  void Init(const std::any& config) override;

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Text> text;
  std::string title;
  std::string htmlKey;
};

}  // namespace Game
