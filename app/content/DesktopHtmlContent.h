#pragma once
// The HTML page view of the Windows and macOS builds: the page is drawn on a worker thread
// into a picture as wide as the view (the loader shows meanwhile), then faded in with the
// easing. The view scrolls the picture by its texture rectangle (wheel, drag, Page Up/Down,
// arrows, Home/End) with a slim indicator, follows links (a page of the content opens in the
// view, "proud://" messages go the web view's way, web addresses open nothing), and "Zpět"
// in the corner returns to the previous page. A page that cannot be shown gives a short
// message and one log line.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content/ContentBase.h"
#include "platform/math/Types.h"
#include "platform/services/PageRenderer.h"
#include "stagetools/easing/EasingFunctions.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Picture;
class RawImage;
class Text;
}  // namespace Engine

namespace Game {

class PageWorker;

class DesktopHtmlContent : public ContentBase {
 public:
  static constexpr float FadeDuration = 0.4f;
  static constexpr float LineStep = 40;       // CSS pixels per arrow press
  static constexpr float WheelStep = 120;     // CSS pixels per wheel notch
  static constexpr float PageOverlap = 0.1f;  // of the view height kept by Page Up/Down
  static constexpr float DragThreshold = 6;   // screen pixels before a press becomes a drag
  static constexpr int DefaultTextureLimit = 4096;
  static inline const std::string DesktopStylesheet = "Content/pages/css/desktop.css";
  static inline const std::string MissingPageText = "Stránka nebyla nalezena.";
  static inline const std::string BadPageText = "Stránku nelze zobrazit.";
  static inline const std::string NoRendererText = "Stránky se v této verzi nezobrazují.";

  DesktopHtmlContent();
  ~DesktopHtmlContent() override;

  void Init(const std::any& config) override;
  void Release() override;
  void Resized(float width, float height) override;
  void Update() override;
  void OnDisable() override;

  // Opens a page path of the content (as "pages/About/about_desktop.html").
  void Open(const std::string& pagePath);
  // A link's href as written in the page shown.
  void FollowLink(const std::string& href);
  // Returns to the page shown before the last followed link.
  void GoBack();

  bool Loading() const { return loading; }
  const Engine::RenderedPage* Page() const { return page ? &*page : nullptr; }
  const std::vector<std::string>& History() const { return history; }
  // Picture pixels above the view; from 0 to MaxScroll().
  float Scroll() const { return scroll; }
  float MaxScroll() const;
  void ScrollTo(float pixels);
  // The href of the link under a screen point, if any.
  std::optional<std::string> LinkAtScreenPoint(const Engine::Vector2& screenPoint) const;
  // The highest texture the view gives the renderer; taller pages are shown through a window.
  void SetTextureLimit(int pixels) { textureLimit = pixels; }

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::RawImage> rawImage;
  Engine::Ref<Engine::GameObject> loader;
  std::string url;
  StageTools::Easing::EasingType easing = StageTools::Easing::EasingType::OutCubic;
  Engine::Ref<Engine::Text> messageText;
  Engine::Ref<Engine::Button> backLink;
  Engine::Ref<Engine::RectTransform> scrollIndicator;

 private:
  float PixelScale() const;
  float ViewHeightPixels() const;
  void RequestPage();
  void ShowPage(Engine::RenderedPage rendered);
  void ShowMessage(const std::string& text);
  void HandleInput();
  void UpdateTexture();
  void UpdateFade();
  void SetLinkCursor(bool value);

  std::unique_ptr<PageWorker> worker;
  std::optional<Engine::RenderedPage> page;
  std::vector<std::string> history;
  int requestedWidth = 0;
  bool loading = false;
  float scroll = 0;
  float fadeStart = -1;
  int textureLimit = DefaultTextureLimit;
  int windowTop = -1;  // first picture row of the texture shown (-1: none)
  std::shared_ptr<Engine::Picture> window;
  bool pressed = false, dragging = false, linkCursor = false;
  Engine::Vector2 pressPoint{0, 0};
  float pressScroll = 0;
};

}  // namespace Game
