#pragma once
// The HTML page view of the browser build: the hosting page shows the page over the
// application in the area of this content ("initWebView", "resizeWebView",
// "releaseWebView").
#include "app/content/ContentBase.h"
#include "platform/math/Types.h"

namespace Game {

class WebGLHtmlContent : public ContentBase {
 public:
  void Init(const std::any& config) override;
  void Release() override;
  void Resized(float width, float height) override;
  // The position of `from` in the coordinate space of `to` (see the implementation).
  static Engine::Vector2 SwitchToRectTransform(const Engine::RectTransform& from, const Engine::RectTransform& to);

  static void DeclareFields(Engine::FieldList& fields);

 private:
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

}  // namespace Game
