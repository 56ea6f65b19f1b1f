/*
 * Shows one page of the content as a scrolled picture. Opening a path drops the old page and hands
 * a drawing request to the worker; Update collects the finished picture, shows it or a message,
 * then handles input and the fade. Scroll offsets count picture pixels from the top, and scrolling
 * goes through ScrollTo, which clamps the offset and refreshes the texture. A change of width
 * draws the page again, while a change of height only clamps the scroll and refreshes the texture.
 */
#include "app/content/DesktopHtmlContent.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/content/HtmlContent.h"
#include "app/content/MobileWebView.h"
#include "app/content/PageWorker.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/render/Cursor.h"
#include "platform/services/EmbeddedWebView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::DesktopHtmlContent, "DesktopHtmlContent")

using Engine::Input;
using Engine::KeyCode;

void DesktopHtmlContent::DeclareFields(Engine::FieldList& f) {
  ContentBase::DeclareFields(f);
  f.Add("rawImage", &DesktopHtmlContent::rawImage);
  f.Add("loader", &DesktopHtmlContent::loader);
  f.Add("url", &DesktopHtmlContent::url);
  f.Add("easing", &DesktopHtmlContent::easing);
  f.Add("messageText", &DesktopHtmlContent::messageText);
  f.Add("backLink", &DesktopHtmlContent::backLink);
  f.Add("scrollIndicator", &DesktopHtmlContent::scrollIndicator);
}

namespace {

std::string PageFile(const std::string& pagePath) {
  return Engine::Application::StreamingAssetsPath() + "/" + HtmlContent::ContentConfigPath + pagePath;
}

// The page path an href of pagePath leads to; none when it leaves the pages of the content.
std::optional<std::string> ResolveLink(const std::string& pagePath, const std::string& href) {
  // The query and fragment are cut off, since only the file part names a page: from
  // "pages/About/about_desktop.html" the href "../Help/controls.html#keys" gives
  // "pages/Help/controls.html".
  const std::string file = href.substr(0, href.find_first_of("?#"));
  if (file.empty() || file.front() == '/' || file.find(':') != std::string::npos) return std::nullopt;
  const std::filesystem::path target = (std::filesystem::path(pagePath).parent_path() / file).lexically_normal();
  const std::string text = target.generic_string();
  // Checked after normalising: "../../x.html" seen from "pages/About/a.html" has already become
  // "x.html" here and is refused.
  if (text.empty() || text.starts_with("..") || !text.starts_with("pages/")) return std::nullopt;
  return text;
}

bool IsWebAddress(const std::string& href) {
  return href.starts_with("http://") || href.starts_with("https://") || href.starts_with("//") ||
         href.starts_with("mailto:");
}

}  // namespace

// Defined here, where PageWorker is a complete type, as the unique_ptr to it needs for
// destruction.
DesktopHtmlContent::DesktopHtmlContent() = default;
DesktopHtmlContent::~DesktopHtmlContent() = default;

void DesktopHtmlContent::Init(const std::any& config) {
  // The pointer form of any_cast gives null for another type or an empty config, and the view then
  // stays as it is.
  const auto* path = std::any_cast<std::string>(&config);
  if (!path || path->empty()) return;
  if (backLink) backLink->onClick.Add([this] { GoBack(); }, this);
  // The history is emptied before Open, because the page request shows the back link only when
  // there is history.
  history.clear();
  // The arrow keys scroll the page instead of moving the keyboard focus.
  Engine::KeyboardNavigation::TakeArrowKeys(*this, [this] { return page.has_value(); });
  Open(*path);
}

// Undoes what reaches outside this view: the click handler that captured it, the worker and the
// shared mouse cursor.
void DesktopHtmlContent::Release() {
  if (backLink) backLink->onClick.RemoveOwner(this);
  worker.reset();
  SetLinkCursor(false);
}

void DesktopHtmlContent::OnDisable() { SetLinkCursor(false); }

float DesktopHtmlContent::PixelScale() const {
  const Engine::Canvas* canvas = Engine::Canvas::Of(gameObject());
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

float DesktopHtmlContent::ViewHeightPixels() const {
  const Engine::RectTransform* rect = const_cast<DesktopHtmlContent*>(this)->RectTransform();
  return rect ? rect->Height() * PixelScale() : 0.0f;
}

void DesktopHtmlContent::Open(const std::string& pagePath) {
  url = pagePath;
  // With no page held, the loader shows, input is ignored and the next picture counts as a first
  // one to fade in.
  page.reset();
  scroll = 0;
  RequestPage();
}

void DesktopHtmlContent::RequestPage() {
  Engine::RectTransform* rect = RectTransform();
  const float pixelScale = PixelScale();
  // The page is drawn in real pixels, not canvas units: a view 800 units wide at scale 1.5 asks
  // for 1200. The number is kept so that Resized can tell whether the width changed.
  requestedWidth = rect ? static_cast<int>(std::lround(rect->Width() * pixelScale)) : 0;
  if (!Engine::PageRenderer::Available()) {
    Engine::Log::Warning("Page " + url + " not shown: this build draws no pages");
    ShowMessage(NoRendererText);
    return;
  }
  if (requestedWidth <= 0) return;  // drawn once the view has a size
  if (!worker) worker = std::make_unique<PageWorker>();
  Engine::PageRequest request;
  request.path = PageFile(url);
  request.width = requestedWidth;
  request.scale = pixelScale;
  request.fonts = Engine::PageFonts::LoadDefault();
  const auto stylesheet = Engine::ReadFileBytes(Engine::Application::StreamingAssetsPath() + "/" + DesktopStylesheet);
  if (stylesheet) request.userStylesheet = *stylesheet;
  worker->Request(std::move(request));
  loading = true;
  // A page being drawn again at a new width stays in view meanwhile.
  if (loader) loader->SetActive(!page);
  if (messageText) messageText->gameObject().SetActive(false);
  if (backLink) backLink->gameObject().SetActive(!history.empty());
  if (!page && rawImage) {
    rawImage->SetColor(Engine::Color(1, 1, 1, 0));
    fadeStart = -1;
  }
}

void DesktopHtmlContent::ShowMessage(const std::string& text) {
  loading = false;
  page.reset();
  if (loader) loader->SetActive(false);
  if (rawImage) {
    rawImage->SetTexture(nullptr);
    rawImage->SetColor(Engine::Color(1, 1, 1, 0));
  }
  if (scrollIndicator) scrollIndicator->gameObject().SetActive(false);
  if (messageText) {
    messageText->SetText(text);
    messageText->gameObject().SetActive(true);
  }
}

void DesktopHtmlContent::ShowPage(Engine::RenderedPage rendered) {
  loading = false;
  if (!rendered.picture) {
    Engine::Log::Warning("Page " + url + " not shown: " + rendered.error);
    ShowMessage(rendered.failure == Engine::PageFailure::Missing ? MissingPageText : BadPageText);
    return;
  }
  if (rendered.cut) Engine::Log::Warning("Page " + url + ": " + rendered.error);
  const bool first = !page;
  // A redraw at another width changes the height, so the place is kept as a fraction: row 500 of
  // 2000 is 0.25, which is row 400 of a new height of 1600. A newly opened page starts at 0.
  const float oldFraction = page && page->picture ? scroll / static_cast<float>(page->picture->Height()) : 0.0f;
  page = std::move(rendered);
  if (loader) loader->SetActive(false);
  // Below a short page the view shows the page's own background.
  const auto& pixels = page->picture->Pixels();
  // Index of the leftmost pixel of the bottom row, at 4 bytes a pixel: for 800 by 1000 that is 999
  // * 800 * 4 = 3196800.
  const std::size_t last = (static_cast<std::size_t>(page->picture->Height()) - 1) * page->picture->Width() * 4;
  if (auto* background = GetComponent<Engine::Image>())
    background->SetColor(Engine::Color(pixels[last] / 255.0f, pixels[last + 1] / 255.0f, pixels[last + 2] / 255.0f, 1));
  // Forces UpdateTexture to take the new picture, whose rows the old window does not hold.
  windowTop = -1;
  scroll = 0;
  ScrollTo(oldFraction * static_cast<float>(page->picture->Height()));
  if (first) fadeStart = Engine::Time::UnscaledTime();
}

float DesktopHtmlContent::MaxScroll() const {
  if (!page || !page->picture) return 0;
  return std::max(0.0f, static_cast<float>(page->picture->Height()) - ViewHeightPixels());
}

void DesktopHtmlContent::ScrollTo(float pixels) {
  scroll = std::clamp(pixels, 0.0f, MaxScroll());
  UpdateTexture();
}

void DesktopHtmlContent::UpdateTexture() {
  if (!page || !page->picture || !rawImage) return;
  const Engine::Picture& picture = *page->picture;
  const float pixelScale = PixelScale();
  const float viewHeight = ViewHeightPixels();
  const float shown = std::min(viewHeight, static_cast<float>(picture.Height()));
  // The window is never made lower than the visible part, even if the limit is set below the view
  // height.
  const int limit = std::max(textureLimit, static_cast<int>(std::ceil(shown)));
  const int windowHeight = std::min(picture.Height(), limit);
  // The texture is replaced only when the visible rows leave the window; scrolling within it moves
  // just the texture rectangle.
  if (windowTop < 0 || scroll < static_cast<float>(windowTop) ||
      scroll + shown > static_cast<float>(windowTop + windowHeight)) {
    if (windowHeight == picture.Height()) {
      windowTop = 0;
      window = page->picture;
    } else {
      // A window of the texture limit around the view, cut from the picture.
      const float centred = scroll - (static_cast<float>(windowHeight) - shown) / 2;
      // With a picture of 10000 rows, a window of 4096, a view of 1000 and scroll 5000, the window
      // starts at 5000 - (4096 - 1000) / 2 = 3452 and serves while the scroll stays within 3452 to
      // 6548. The clamp keeps it inside the picture near either end.
      windowTop = std::clamp(static_cast<int>(centred), 0, picture.Height() - windowHeight);
      const std::size_t stride = static_cast<std::size_t>(picture.Width()) * 4;
      const auto begin = picture.Pixels().begin() + static_cast<std::ptrdiff_t>(windowTop * stride);
      std::vector<std::uint8_t> rows(begin, begin + static_cast<std::ptrdiff_t>(windowHeight * stride));
      window = std::make_shared<Engine::Picture>(picture.Width(), windowHeight, std::move(rows), picture.Name());
    }
    rawImage->SetTexture(window);
  }
  // The raw image keeps the top of the view; v runs up from the window's bottom row.
  if (Engine::RectTransform* rect = rawImage->GetRectTransform()) {
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, shown / pixelScale});
  }
  const float top = scroll - static_cast<float>(windowTop);
  const float h = static_cast<float>(windowHeight);
  // For scroll 5000, a window of 4096 rows from 3452 and 1000 rows shown, top is 1548, so v starts
  // at 1548 / 4096 = 0.378 and spans 1000 / 4096 = 0.244.
  rawImage->SetUvRect(Engine::Rect(0, (h - top - shown) / h, 1, shown / h));
  if (scrollIndicator) {
    const bool scrolls = MaxScroll() > 0;
    scrollIndicator->gameObject().SetActive(scrolls);
    if (scrolls) {
      const float total = static_cast<float>(picture.Height());
      // The bar is to the view as the view is to the page: a view of 1000 over 4000 rows at scale
      // 2 gives 250 pixels or 125 units, and scroll 1000 moves it down by the same 125.
      scrollIndicator->SetSizeDelta({scrollIndicator->SizeDelta().x, viewHeight * viewHeight / total / pixelScale});
      scrollIndicator->SetAnchoredPosition(
          {scrollIndicator->AnchoredPosition().x, -scroll / total * viewHeight / pixelScale});
    }
  }
}

void DesktopHtmlContent::Resized(float width, float) {
  if (url.empty()) return;
  if (static_cast<int>(std::lround(width * PixelScale())) != requestedWidth) RequestPage();
  else ScrollTo(scroll);
}

void DesktopHtmlContent::FollowLink(const std::string& href) {
  if (href.empty() || href.front() == '#') return;
  if (href.starts_with("proud://")) {
    MobileWebView::HandleMessage(Engine::WebViewMessage::Parse(href));
    return;
  }
  if (IsWebAddress(href)) {
    Engine::Log::Info("Web address not opened by the desktop page view: " + href);
    return;
  }
  const auto target = ResolveLink(url, href);
  if (!target) {
    Engine::Log::Warning("Link " + href + " of page " + url + " leads outside the pages");
    return;
  }
  // Saved before Open overwrites url, and before the page request looks at the history to show the
  // back link.
  history.push_back(url);
  Open(*target);
}

void DesktopHtmlContent::GoBack() {
  if (history.empty()) return;
  // A copy, since Open takes a reference and pop_back destroys the element.
  const std::string previous = history.back();
  history.pop_back();
  Open(previous);
}

std::optional<std::string> DesktopHtmlContent::LinkAtScreenPoint(const Engine::Vector2& screenPoint) const {
  if (!page || !page->picture || !rawImage) return std::nullopt;
  const Engine::RectTransform* rect = rawImage->GetRectTransform();
  Engine::Vector2 local;
  if (!rect || !Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint) ||
      !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, local))
    return std::nullopt;
  const Engine::Rect& r = rect->GetRect();
  if (r.Width() <= 0 || r.Height() <= 0) return std::nullopt;
  const float shown = std::min(ViewHeightPixels(), static_cast<float>(page->picture->Height()));
  const float x = (local.x - r.XMin()) / r.Width() * static_cast<float>(page->picture->Width());
  // Local y grows upwards, so it is measured down from the top edge, scaled to picture rows and
  // moved by the scroll: 100 of 500 units with 1000 rows shown and scroll 300 is row 500.
  const float y = (r.YMax() - local.y) / r.Height() * shown + scroll;
  return page->LinkAt(x, y);
}

void DesktopHtmlContent::SetLinkCursor(bool value) {
  if (value == linkCursor) return;
  linkCursor = value;
  Engine::Cursor::SetLinkCursor(value);
}

void DesktopHtmlContent::HandleInput() {
  Engine::RectTransform* view = RectTransform();
  if (!view || !page || !page->picture) return;
  const Engine::Vector2 pointer = Input::MousePosition();
  const bool over = Engine::RectTransformUtility::RectangleContainsScreenPoint(*view, pointer);
  const Engine::RectTransform* backRect =
      backLink && backLink->gameObject().ActiveInHierarchy() ? Engine::RectTransformOf(*backLink) : nullptr;
  const bool overBack = backRect && Engine::RectTransformUtility::RectangleContainsScreenPoint(*backRect, pointer);
  const float pixelScale = PixelScale();
  const float viewHeight = ViewHeightPixels();

  // Wheel and arrow steps are in CSS pixels and need the scale to become picture pixels: one notch
  // at 1.5 moves 180. A positive delta goes towards the top.
  if (over && Input::MouseScrollDelta().y != 0) ScrollTo(scroll - Input::MouseScrollDelta().y * WheelStep * pixelScale);
  if (Input::GetKeyDown(KeyCode::PageDown) || Input::GetKeyDown(KeyCode::Space))
    ScrollTo(scroll + viewHeight * (1 - PageOverlap));
  if (Input::GetKeyDown(KeyCode::PageUp)) ScrollTo(scroll - viewHeight * (1 - PageOverlap));
  if (Input::GetKeyDown(KeyCode::DownArrow)) ScrollTo(scroll + LineStep * pixelScale);
  if (Input::GetKeyDown(KeyCode::UpArrow)) ScrollTo(scroll - LineStep * pixelScale);
  if (Input::GetKeyDown(KeyCode::Home)) ScrollTo(0);
  if (Input::GetKeyDown(KeyCode::End)) ScrollTo(MaxScroll());

  if (Input::GetMouseButtonDown(0) && over && !overBack) {
    pressed = true;
    dragging = false;
    pressPoint = pointer;
    pressScroll = scroll;
  }
  if (pressed && Input::GetMouseButton(0)) {
    const float moved = pointer.y - pressPoint.y;  // screen y grows upwards: dragging up scrolls down
    // Once past the threshold the press stays a drag even if the pointer returns, so its release
    // follows no link.
    if (std::fabs(moved) > DragThreshold || std::fabs(pointer.x - pressPoint.x) > DragThreshold) dragging = true;
    // Counted from the press, not from the last frame, so going past an end and back brings the
    // page to the same place.
    if (dragging) ScrollTo(pressScroll + moved);
  }
  if (pressed && Input::GetMouseButtonUp(0)) {
    pressed = false;
    if (!dragging)
      if (auto href = LinkAtScreenPoint(pointer)) {
        FollowLink(*href);
        // Following a link may have dropped the page used below.
        return;
      }
  }
  const auto href = over && !overBack && !dragging ? LinkAtScreenPoint(pointer) : std::nullopt;
  SetLinkCursor(href && !IsWebAddress(*href));
}

void DesktopHtmlContent::UpdateFade() {
  if (!rawImage || fadeStart < 0) return;
  const float t = Engine::Time::UnscaledTime() - fadeStart;
  // The last step sets exactly 1 and ends the fade; before it the easing is clamped, as some
  // curves overshoot the 0 to 1 range.
  const float alpha = t >= FadeDuration ? 1.0f
                                        : std::clamp(StageTools::Easing::EasingFunctions::Get(easing)(t, 0, 1, FadeDuration),
                                                     0.0f, 1.0f);
  rawImage->SetColor(Engine::Color(1, 1, 1, alpha));
  if (t >= FadeDuration) fadeStart = -1;
}

void DesktopHtmlContent::Update() {
  if (worker)
    if (auto rendered = worker->TakeResult()) ShowPage(std::move(*rendered));
  HandleInput();
  UpdateFade();
}

}  // namespace Game
