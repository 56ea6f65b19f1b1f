#pragma once
// Base of the content views the content manager shows in its panel.
#include <any>

#include "platform/engine/Component.h"

namespace Engine {
class RectTransform;
}

namespace Game {

class ContentBase : public Engine::Component {
 public:
  // config is a URL string, a parsed XML document (Engine::XmlDocument) or none.
  virtual void Init(const std::any& config) {}
  virtual void Release() {}
  virtual void Resized(float width, float height) {}
  Engine::RectTransform* RectTransform();

 private:
  Engine::Ref<Engine::RectTransform> rectTransform;
};

// The content templates of a content manager; each template's object name is its class name.
class ContentTemplates : public Engine::Component {
 public:
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  std::vector<Engine::Ref<ContentBase>> templates;
};

}  // namespace Game
