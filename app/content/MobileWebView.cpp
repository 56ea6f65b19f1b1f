/*
 * Keeps one embedded view in a function-local static and lets the page views borrow it. The
 * constructor creates the view if there is none and adds handlers with itself as their owner. Open
 * loads a page into a view that starts hidden, and the page-finished handler shows it. Close only
 * stops and hides the view, so it can be opened again, while Dispose removes the handlers and
 * destroys it. Open, Close and Resize check for the view first and do nothing once it is gone.
 */
#include "app/content/MobileWebView.h"

#include "app/App.h"
#include "app/Preloader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/services/EmbeddedWebView.h"
#include "stagetools/utils/ColorUtils.h"

namespace Game {

using Engine::EmbeddedWebView;
using Engine::WebViewTransitionEdge;

namespace {
// Returned by reference so that CreateWebView and ReleaseWebView can replace the stored value.
Engine::Ref<EmbeddedWebView>& Shared() {
  static Engine::Ref<EmbeddedWebView> view;
  return view;
}
// The result is dereferenced unchecked, so BackgroundColor must stay a string that HexToColor
// accepts.
Engine::Color Cream() { return *StageTools::Utils::ColorUtils::HexToColor(MobileWebView::BackgroundColor); }
}  // namespace

EmbeddedWebView* MobileWebView::SharedWebView() { return Shared().Get(); }

void MobileWebView::CreateWebView(Engine::RectTransform* rectTransform) {
  // While a view exists a later caller's rectangle is ignored: the frame stays tied to the first
  // one until ReleaseWebView.
  if (Shared()) return;
  EmbeddedWebView* view = Engine::GameObject::Create("MobileWebView")->AddComponent<EmbeddedWebView>();
  Shared() = view;
  view->Hide(false, WebViewTransitionEdge::None, TransitionTime);
  view->SetImmersiveMode(true);
  view->SetReferenceRectTransform(rectTransform);
  view->SetHorizontalScrollBarEnabled(false);
  view->SetVerticalScrollBarEnabled(false);
  view->SetToolbar({false, false, true, false});
  view->SetBouncesEnabled(false);
  view->SetZoomEnabled(false);
  view->SetBackButtonEnabled(false);
  view->SetOpenLinksInExternalBrowser(true);
  view->SetBackgroundColor(Cream());
  view->CleanCache();
}

void MobileWebView::ReleaseWebView() {
  // The whole object goes, not just the component, because CreateWebView made it for the view
  // alone. Clearing the reference lets the next CreateWebView build a new one.
  if (EmbeddedWebView* view = Shared().Get()) Engine::Destroy(&view->gameObject());
  Shared() = nullptr;
}

void MobileWebView::CloseSharedWebView() {
  if (EmbeddedWebView* view = Shared().Get()) {
    view->Stop();
    view->Hide(false, WebViewTransitionEdge::None, TransitionTime);
  }
}

MobileWebView::MobileWebView(Engine::RectTransform* rectTransform, bool blackBackground) {
  CreateWebView(rectTransform);
  EmbeddedWebView* view = SharedWebView();
  // Set for each new page view, since a reused embedded view still has the colour chosen before.
  view->SetBackgroundColor(blackBackground ? Engine::Color(0, 0, 0, 1) : Cream());
  // The handlers capture this, so they must be removed before the object dies; the owner passed
  // along is what Unsubscribe finds them by.
  view->OnPageFinished.Add(
      [this](EmbeddedWebView& v, int status, const std::string& url) { PageLoadComplete(v, status, url); }, this);
  view->OnMessageReceived.Add(
      [this](EmbeddedWebView& v, const Engine::WebViewMessage& message) { PageReceivedMessage(v, message); }, this);
  view->OnKeyCodeReceived.Add([this](EmbeddedWebView& v, int keyCode) { PageReceivedKeyCode(v, keyCode); }, this);
}

MobileWebView::~MobileWebView() { Unsubscribe(); }

void MobileWebView::Unsubscribe() {
  if (EmbeddedWebView* view = SharedWebView()) {
    view->OnPageFinished.RemoveOwner(this);
    view->OnMessageReceived.RemoveOwner(this);
    view->OnKeyCodeReceived.RemoveOwner(this);
  }
}

void MobileWebView::Open(const std::string& url) {
  if (EmbeddedWebView* view = SharedWebView()) {
    view->CleanCache();
    view->Load(url);
  }
}

void MobileWebView::Close() { CloseSharedWebView(); }

void MobileWebView::Dispose() {
  if (!SharedWebView()) return;
  // Unsubscribe reaches the handlers through the shared view, so it has to run before the release.
  // The destructor's later call then has nothing left to remove.
  Unsubscribe();
  ReleaseWebView();
}

// The edges are ignored: the view has had its reference rectangle since CreateWebView and only
// needs to update its frame.
void MobileWebView::Resize(float, float, float, float) {
  if (EmbeddedWebView* view = SharedWebView()) view->UpdateFrame();
}

void MobileWebView::PageLoadComplete(EmbeddedWebView& webView, int statusCode, const std::string&) {
  // Shown whatever the status, so a failed load also ends with a visible view; a status other than
  // 200 only adds a warning.
  webView.Show(false, WebViewTransitionEdge::None, TransitionTime);
  App* app = App::Instance();
  if (app && app->Preloader() && app->Preloader()->CustomHideFlag()) app->Preloader()->Hide(0);
  if (statusCode != 200) Engine::Log::Warning("Web View Failed: " + std::to_string(statusCode));
}

void MobileWebView::PageReceivedMessage(EmbeddedWebView&, const Engine::WebViewMessage& message) {
  HandleMessage(message);
}

void MobileWebView::HandleMessage(const Engine::WebViewMessage& message) { Engine::Log::Info(message.path); }

void MobileWebView::PageReceivedKeyCode(EmbeddedWebView&, int keyCode) {
  if (Engine::Application::Platform() != Engine::RuntimePlatform::Android || keyCode != AndroidBackKeyCode) return;
  if (App* app = App::Instance()) app->Back();
}

}  // namespace Game
