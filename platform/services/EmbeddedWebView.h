#pragma once
// The embedded web view: a native browser view laid over the application that keeps the
// screen area of a UI rectangle, loads pages and reports page-finished, message and key-code
// events on the main thread.
//
// The desktop and headless builds have no native view: this component records what it was
// asked (settings, the reference rectangle and its screen frame, visibility, the page being
// loaded, stops) and the events are raised by the caller standing in for the page
// (FinishLoading, ReceiveMessage, ReceiveKeyCode, FollowLink), so every rule of the code that
// drives the view runs everywhere.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/math/Rect.h"
#include "platform/math/Types.h"

namespace Engine {

class RectTransform;

// A message a page sends through the view's own URL scheme: "proud://close?x=1&y=2" has the
// scheme "proud", the path "close" and the arguments x = 1, y = 2.
struct WebViewMessage {
  std::string rawMessage;
  std::string scheme;
  std::string path;
  std::map<std::string, std::string> args;
  static WebViewMessage Parse(const std::string& url);
};

enum class WebViewTransitionEdge { None, Top, Left, Bottom, Right };

// How the last show or hide was asked for.
struct WebViewTransition {
  bool fade = false;
  WebViewTransitionEdge edge = WebViewTransitionEdge::None;
  float duration = 0;
};

struct WebViewToolbar {
  bool show = true;
  bool animated = true;
  bool onTop = true;
  bool adjustInset = true;
};

class EmbeddedWebView : public Component {
 public:
  Event<EmbeddedWebView&, int, const std::string&> OnPageFinished;  // status code, URL
  Event<EmbeddedWebView&, const WebViewMessage&> OnMessageReceived;
  Event<EmbeddedWebView&, int> OnKeyCodeReceived;  // Android key code

  // The completion runs when the transition has ended (at once here).
  void Show(bool fade, WebViewTransitionEdge edge, float duration, const std::function<void()>& completion = {});
  void Hide(bool fade, WebViewTransitionEdge edge, float duration, const std::function<void()>& completion = {});
  // The view keeps the screen area of this rectangle (refitted by UpdateFrame).
  void SetReferenceRectTransform(RectTransform* rect);
  void UpdateFrame();
  void SetImmersiveMode(bool value) { immersiveMode = value; }
  void SetHorizontalScrollBarEnabled(bool value) { horizontalScrollBar = value; }
  void SetVerticalScrollBarEnabled(bool value) { verticalScrollBar = value; }
  void SetToolbar(const WebViewToolbar& value) { toolbar = value; }
  void SetBouncesEnabled(bool value) { bounces = value; }
  void SetZoomEnabled(bool value) { zoom = value; }
  // Whether the back key navigates back inside the view.
  void SetBackButtonEnabled(bool value) { backButton = value; }
  void SetOpenLinksInExternalBrowser(bool value) { linksInExternalBrowser = value; }
  void SetBackgroundColor(const Color& value) { backgroundColor = value; }
  void CleanCache();
  // Starts loading url; skipEncoding leaves it unencoded, readAccessUrl widens file access.
  void Load(const std::string& url, bool skipEncoding = false, const std::string& readAccessUrl = "");
  void Stop();

  // What the view was asked.
  bool Visible() const { return visible; }
  const WebViewTransition& LastTransition() const { return lastTransition; }
  RectTransform* ReferenceRectTransform() const { return referenceRect.Get(); }
  // The screen area in pixels (origin bottom left) at the last refit.
  const Rect& Frame() const { return frame; }
  bool ImmersiveMode() const { return immersiveMode; }
  bool HorizontalScrollBarEnabled() const { return horizontalScrollBar; }
  bool VerticalScrollBarEnabled() const { return verticalScrollBar; }
  const WebViewToolbar& Toolbar() const { return toolbar; }
  bool BouncesEnabled() const { return bounces; }
  bool ZoomEnabled() const { return zoom; }
  bool BackButtonEnabled() const { return backButton; }
  bool OpenLinksInExternalBrowser() const { return linksInExternalBrowser; }
  const Color& BackgroundColor() const { return backgroundColor; }
  const std::string& Url() const { return url; }
  bool Loading() const { return loading; }
  bool SkipEncoding() const { return skipEncoding; }
  const std::string& ReadAccessUrl() const { return readAccessUrl; }
  // Every request in order: "CleanCache", "Load <url>", "Stop", "Show", "Hide", "UpdateFrame".
  const std::vector<std::string>& Requests() const { return requests; }
  // Addresses handed to the device's browser.
  const std::vector<std::string>& ExternalBrowserUrls() const { return externalBrowserUrls; }

  // Stand-ins for the page: the load ends with this status; a message arrives; the focused
  // view receives a key; the user follows a link (to the device's browser when links open
  // externally, else loaded in the view).
  void FinishLoading(int statusCode);
  void ReceiveMessage(const std::string& messageUrl);
  void ReceiveKeyCode(int keyCode);
  void FollowLink(const std::string& link);

 private:
  bool visible = true;
  WebViewTransition lastTransition;
  Ref<RectTransform> referenceRect;
  Rect frame;
  bool immersiveMode = false;
  bool horizontalScrollBar = true;
  bool verticalScrollBar = true;
  WebViewToolbar toolbar;
  bool bounces = true;
  bool zoom = true;
  bool backButton = true;
  bool linksInExternalBrowser = false;
  Color backgroundColor = Color::White();
  std::string url;
  bool loading = false;
  bool skipEncoding = false;
  std::string readAccessUrl;
  std::vector<std::string> requests;
  std::vector<std::string> externalBrowserUrls;
};

}  // namespace Engine
