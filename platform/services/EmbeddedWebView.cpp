/*
 * Keeps the state and request log of a web view and raises its events when the caller plays the
 * page. Load marks a page as loading, and FinishLoading or Stop ends that; only FinishLoading
 * reports it.
 */
#include "platform/services/EmbeddedWebView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine {

WebViewMessage WebViewMessage::Parse(const std::string& text) {
  WebViewMessage message;
  message.rawMessage = text;
  std::string rest = text;
  if (const auto scheme = rest.find("://"); scheme != std::string::npos) {
    message.scheme = rest.substr(0, scheme);
    rest.erase(0, scheme + 3);
  }
  const auto query = rest.find('?');
  message.path = rest.substr(0, query);
  if (query == std::string::npos) return message;
  std::string arguments = rest.substr(query + 1);
  std::size_t start = 0;
  // The last pair ends at the string's end, which puts start one past the size and stops the loop:
  // "x=1&y=2" has 7 characters, so start goes 0, 4, 8. Empty pairs, as in "a&&b", are skipped.
  while (start <= arguments.size()) {
    const auto end = std::min(arguments.find('&', start), arguments.size());
    const std::string pair = arguments.substr(start, end - start);
    if (!pair.empty()) {
      const auto equals = pair.find('=');
      // Splits at the first '=': "k=a=b" gives k the value "a=b", and "k" alone an empty one. A
      // repeated name keeps its last value, and percent escapes stay as they are.
      message.args[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
    }
    start = end + 1;
  }
  return message;
}

void EmbeddedWebView::Show(bool fade, WebViewTransitionEdge edge, float duration,
                           const std::function<void()>& completion) {
  visible = true;
  lastTransition = {fade, edge, duration};
  requests.push_back("Show");
  // Runs last, so the completion already sees the new visibility and the logged request.
  if (completion) completion();
}

void EmbeddedWebView::Hide(bool fade, WebViewTransitionEdge edge, float duration,
                           const std::function<void()>& completion) {
  visible = false;
  lastTransition = {fade, edge, duration};
  requests.push_back("Hide");
  if (completion) completion();
}

void EmbeddedWebView::SetReferenceRectTransform(RectTransform* rect) {
  referenceRect = rect;
  frame = rect ? RectTransformUtility::ScreenRect(*rect) : Rect();
}

void EmbeddedWebView::UpdateFrame() {
  requests.push_back("UpdateFrame");
  // When the rectangle is gone the last frame stays.
  if (RectTransform* rect = referenceRect.Get()) frame = RectTransformUtility::ScreenRect(*rect);
}

void EmbeddedWebView::CleanCache() { requests.push_back("CleanCache"); }

void EmbeddedWebView::Load(const std::string& address, bool skip, const std::string& readAccess) {
  url = address;
  skipEncoding = skip;
  readAccessUrl = readAccess;
  loading = true;
  requests.push_back("Load " + address);
}

void EmbeddedWebView::Stop() {
  loading = false;
  requests.push_back("Stop");
}

void EmbeddedWebView::FinishLoading(int statusCode) {
  if (!loading) return;
  // Cleared before the event, so a handler that calls Load starts a new load that stays marked as
  // loading.
  loading = false;
  // A copy, because such a handler changes url while the event is still passing this text on.
  const std::string finished = url;
  OnPageFinished.Invoke(*this, statusCode, finished);
}

void EmbeddedWebView::ReceiveMessage(const std::string& messageUrl) {
  OnMessageReceived.Invoke(*this, WebViewMessage::Parse(messageUrl));
}

void EmbeddedWebView::ReceiveKeyCode(int keyCode) { OnKeyCodeReceived.Invoke(*this, keyCode); }

void EmbeddedWebView::FollowLink(const std::string& link) {
  // Load's defaults apply here, so skipEncoding and readAccessUrl of the earlier page are reset.
  if (linksInExternalBrowser) externalBrowserUrls.push_back(link);
  else Load(link);
}

}  // namespace Engine
