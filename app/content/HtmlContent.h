#pragma once
// The HTML page view of Android, iOS and the other platforms without a desktop or browser
// view: the page opens in the embedded web view half a second after the content was made;
// on Android with the expansion package it first waits for the package's unpacking (with
// its progress in infoText) or asks for the package.
#include <memory>
#include <string>

#include "app/content/ContentBase.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class WebView;

class HtmlContent : public ContentBase {
 public:
  static inline const std::string ContentConfigPath = "Content/";
  static constexpr float OpenUrlDelay = 0.5f;
  static constexpr float HideLoaderDelay = 5;

  HtmlContent();
  ~HtmlContent() override;

  void Init(const std::any& config) override;
  void Release() override;
  void Resized(float width, float height) override;
  void OpenUrl();
  void HideLoader();

  // Whether the page file is there (only the unpacked expansion content can miss one).
  static bool HtmlFileExists(const std::string& relativeUrl);
  // The address the web view loads for a page path of the content mapping.
  static std::string BuilWebViewdUrl(const std::string& relativeUrl);
  // A file path as a file URL with every path piece percent-encoded.
  static std::string VerifyLocalUrl(const std::string& url);
  static bool IsWindowsDriveLetter(const std::string& segment);

  WebView* GetWebView() const { return webView.get(); }
  bool WaitingForInstallation() const { return waitingForInstallation; }

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::GameObject> blackLoader;
  Engine::Ref<Engine::GameObject> loader;
  Engine::Ref<Engine::Text> infoText;
  Engine::Ref<Engine::Image> background;

 private:
  void ShowInfo(const std::string& text);
  void HideInfo();

  std::unique_ptr<WebView> webView;
  std::string url;
  bool waitingForInstallation = false;
  bool blackBackground = false;
};

}  // namespace Game
