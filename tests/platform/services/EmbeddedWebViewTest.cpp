/*
 * Drives a web view that shows no real page: the test itself plays the browser, reporting finished
 * loads, messages and key codes, and then checks the events raised and the requests recorded. The
 * first test covers the view's frame, which is computed from a reference rectangle and changes
 * only at a refit.
 */
#include <gtest/gtest.h>

#include "platform/services/EmbeddedWebView.h"
#include "platform/ui/CanvasScaler.h"
#include "support/UIFixture.h"

using Engine::EmbeddedWebView;
using Engine::WebViewMessage;

namespace {

class EmbeddedWebViewTest : public UITests::UITest {};

TEST_F(EmbeddedWebViewTest, KeepsTheScreenAreaOfItsRectangleAtEachRefit) {
  Engine::RectTransform* canvas = MakeCanvas();
  canvas->gameObject().GetComponent<Engine::Canvas>()->SetScaleFactor(2);  // 500x400 units
  Engine::RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
  auto* view = Engine::GameObject::Create("MobileWebView")->AddComponent<EmbeddedWebView>();
  view->SetReferenceRectTransform(panel);
  // The panel fills the 500x400 canvas less 100 units each way, so it is 400x300 with margins of
  // 50; times the scale factor of 2 that is 800x600 at (100, 100).
  EXPECT_EQ(view->Frame(), Engine::Rect(100, 100, 800, 600));  // pixels
  panel->SetSizeDelta({0, 0});
  EXPECT_EQ(view->Frame(), Engine::Rect(100, 100, 800, 600));  // until refitted
  view->UpdateFrame();
  EXPECT_EQ(view->Frame(), Engine::Rect(0, 0, 1000, 800));
}

TEST_F(EmbeddedWebViewTest, RecordsLoadsAndRaisesThePageEventsItIsGiven) {
  auto* view = Engine::GameObject::Create("MobileWebView")->AddComponent<EmbeddedWebView>();
  std::vector<std::string> events;
  view->OnPageFinished.Add([&](EmbeddedWebView&, int status, const std::string& url) {
    events.push_back(std::to_string(status) + " " + url);
  });
  view->OnMessageReceived.Add([&](EmbeddedWebView&, const WebViewMessage& m) {
    // at() throws for a missing key, so y must be present even though its value is empty.
    events.push_back(m.scheme + "|" + m.path + "|" + m.args.at("x") + "|" + m.args.at("y"));
  });
  view->OnKeyCodeReceived.Add([&](EmbeddedWebView&, int key) { events.push_back("key " + std::to_string(key)); });

  view->CleanCache();
  view->Load("file:///a.html");
  EXPECT_TRUE(view->Loading());
  view->FinishLoading(404);
  view->FinishLoading(200);  // nothing is loading any more
  view->Load("file:///b.html");
  // Stop() drops the pending load, so the FinishLoading() after it raises no event for b.html.
  view->Stop();
  view->FinishLoading(200);
  view->ReceiveMessage("proud://close?x=1&y=");
  view->ReceiveKeyCode(4);
  EXPECT_EQ(events, (std::vector<std::string>{"404 file:///a.html", "proud|close|1|", "key 4"}));
  // Only what was asked of the view is recorded, in call order; finished loads, messages and keys
  // leave no entry.
  EXPECT_EQ(view->Requests(),
            (std::vector<std::string>{"CleanCache", "Load file:///a.html", "Load file:///b.html", "Stop"}));

  view->FollowLink("https://example.org/");  // inside the view unless links go out
  EXPECT_EQ(view->Url(), "https://example.org/");
  view->SetOpenLinksInExternalBrowser(true);
  view->FollowLink("https://example.org/x");
  // The external link leaves the current page as it was.
  EXPECT_EQ(view->Url(), "https://example.org/");
  EXPECT_EQ(view->ExternalBrowserUrls(), (std::vector<std::string>{"https://example.org/x"}));
}

}  // namespace
