#pragma once
// The page view of Android and iOS on the embedded web view. One embedded view exists at a
// time, shared by every MobileWebView: the first creates it for its rectangle, Dispose
// destroys it, and the shell closes it before every scene load.
#include <string>

#include "app/content/WebView.h"
#include "platform/engine/Object.h"

namespace Engine {
class EmbeddedWebView;
class RectTransform;
struct WebViewMessage;
}  // namespace Engine

namespace Game {

class MobileWebView : public WebView {
 public:
  static inline const char* const BackgroundColor = "feefce";
  static constexpr float TransitionTime = 0.4f;
  static constexpr int AndroidBackKeyCode = 4;

  MobileWebView(Engine::RectTransform* rectTransform, bool blackBackground);
  ~MobileWebView() override;
  MobileWebView(const MobileWebView&) = delete;
  MobileWebView& operator=(const MobileWebView&) = delete;

  // The shared embedded view, or none.
  static Engine::EmbeddedWebView* SharedWebView();
  static void CreateWebView(Engine::RectTransform* rectTransform);
  static void ReleaseWebView();
  // Stops loading and hides the shared view, when there is one.
  static void CloseSharedWebView();

  void Open(const std::string& url) override;
  void Close() override;
  void Dispose() override;
  void Resize(float topPixels, float leftPixels, float bottomPixels, float rightPixels) override;

  void PageLoadComplete(Engine::EmbeddedWebView& webView, int statusCode, const std::string& url);
  void PageReceivedMessage(Engine::EmbeddedWebView& webView, const Engine::WebViewMessage& message);
  // What a page's "proud://" message does, whichever view it came from.
  static void HandleMessage(const Engine::WebViewMessage& message);
  void PageReceivedKeyCode(Engine::EmbeddedWebView& webView, int keyCode);

 private:
  void Unsubscribe();
};

}  // namespace Game
