/*
 * Passes this content's area and page address to the hosting page. Resized computes and stores the
 * area, and Init sends the stored values with the address, so an Init before the first Resized
 * sends zeros. Release asks the hosting page to drop the view.
 */
#include "app/content/WebGLHtmlContent.h"

#include <string>

#include "app/App.h"
#include "app/Canvas3D.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/services/HostingPage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::WebGLHtmlContent, "WebGLHtmlContent")

void WebGLHtmlContent::DeclareFields(Engine::FieldList& f) { ContentBase::DeclareFields(f); }

namespace {
// (width * pivot.x + xMin, height * pivot.y + yMin) of the rectangle's own rect.
Engine::Vector2 PivotOffset(const Engine::RectTransform& rect) {
  // The result is zero when the rect is measured from its pivot: width 200, pivot 0.5 and xMin
  // -100 give 100 - 100 = 0.
  const Engine::Rect& r = rect.GetRect();
  return {r.Width() * rect.Pivot().x + r.XMin(), r.Height() * rect.Pivot().y + r.YMin()};
}
}  // namespace

// Goes through screen space: the pivot point of one rectangle becomes a screen point, then a local
// point of the other, and is finally shifted by that one's anchored position.
Engine::Vector2 WebGLHtmlContent::SwitchToRectTransform(const Engine::RectTransform& from,
                                                        const Engine::RectTransform& to) {
  const Engine::Vector2 screenPoint =
      Engine::RectTransformUtility::WorldToScreenPoint(from.Position()) + PivotOffset(from);
  Engine::Vector2 local(0, 0);
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screenPoint, local);
  return to.AnchoredPosition() + local - PivotOffset(to);
}

void WebGLHtmlContent::Resized(float newWidth, float newHeight) {
  App* app = App::Instance();
  Engine::RectTransform* own = RectTransform();
  Engine::RectTransform* screens =
      app && app->ScreenManager() ? Engine::RectTransformOf(*app->ScreenManager()) : nullptr;
  const Engine::Vector2 position =
      own && screens ? SwitchToRectTransform(*own, *screens) * 2.0f : Engine::Vector2(0, 0);
  width = newWidth;
  height = newHeight;
  x = position.x;
  // The vertical axis is flipped for the hosting page: a switched position of (30, -40) is doubled
  // to (60, -80) and sent as x 60, y 80.
  y = -position.y;
  Engine::HostingPage::Call("resizeWebView", {x, y, width, height});
}

void WebGLHtmlContent::Init(const std::any& config) {
  const auto* page = std::any_cast<std::string>(&config);
  // The query is appended as it is, so the configured page path must not bring a query of its own.
  const std::string url = (page ? *page : std::string()) + "?redirect=0";
  Engine::Log::Info("Init HTML: " + url);
  Engine::HostingPage::Call("initWebView", {url, x, y, width, height});
}

void WebGLHtmlContent::Release() {
  CancelInvoke();
  Engine::HostingPage::Call("releaseWebView");
}

}  // namespace Game
