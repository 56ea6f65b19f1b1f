/*
 * Opens a page in the mobile web view, on Android with an expansion package only once the
 * package's files are in place. Init creates the web view and schedules the opening; OpenUrl may
 * start or wait for an installation instead, and Update then shows the progress and calls OpenUrl
 * again when it ends. The waiting flag links the two. Release cancels the pending calls and closes
 * the web view, so it must run before the object goes away.
 */
#include "app/content/HtmlContent.h"

#include <filesystem>

#include "app/App.h"
#include "app/Preloader.h"
#include "app/content/MobileWebView.h"
#include "app/obb/ObbInstaller.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stagetools/utils/StringUtils.h"
#include "stagetools/utils/TextCase.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::HtmlContent, "HtmlContent")

using Engine::RuntimePlatform;

void HtmlContent::DeclareFields(Engine::FieldList& f) {
  ContentBase::DeclareFields(f);
  f.Add("blackLoader", &HtmlContent::blackLoader);
  f.Add("loader", &HtmlContent::loader);
  f.Add("infoText", &HtmlContent::infoText);
  f.Add("background", &HtmlContent::background);
}

namespace {

RuntimePlatform Platform() { return Engine::Application::Platform(); }

// The installer when the expansion package is in use, else none.
ObbInstaller* ExpansionInstaller() {
  App* app = App::Instance();
  ObbInstaller* installer = app ? app->ObbInstaller() : nullptr;
  return installer && installer->UsingObb() ? installer : nullptr;
}

bool IsAbsoluteAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// RFC 3986 data-string encoding: unreserved characters stay, every other byte becomes %XX.
std::string EscapeDataString(const std::string& text) {
  static const char* const hex = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high and low four bits give the two digits: "ř" is the UTF-8 bytes C5 99 and becomes
      // %C5%99.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

const std::string ErrorText =
    "Při rozbalování obsahu došlo k chybě.\n\nZkontrolujte prosím, zda-li máte dostatečné místo v úložišti vašeho "
    "tabletu.\n\n";

}  // namespace

// The web view's type is complete here, which its unique_ptr needs to destroy it.
HtmlContent::HtmlContent() = default;
HtmlContent::~HtmlContent() = default;

void HtmlContent::ShowInfo(const std::string& text) {
  if (!infoText) return;
  infoText->SetText(text);
  infoText->gameObject().SetActive(true);
}

void HtmlContent::HideInfo() {
  if (!infoText) return;
  infoText->SetText("");
  infoText->gameObject().SetActive(false);
}

void HtmlContent::Init(const std::any& config) {
  HideInfo();
  const auto* path = std::any_cast<std::string>(&config);
  if (!path || path->empty()) return;
  url = *path;
  if (blackLoader) blackLoader->SetActive(false);
  if (url.find("fotogalerie.html") != std::string::npos) {
    blackBackground = true;
    if (background) background->SetColor({0, 0, 0, 1});
    if (infoText) infoText->SetColor({1, 1, 1, 1});
    if (blackLoader) blackLoader->SetActive(true);
  }
  webView = std::make_unique<MobileWebView>(RectTransform(), blackBackground);
  // The web view exists from now on but opens only after the delay; the delayed calls have names
  // so that Release can cancel them.
  Invoke("OpenUrl", OpenUrlDelay, [this] { OpenUrl(); });
  App* app = App::Instance();
  if (app && app->Preloader() && app->Preloader()->CustomHideFlag()) {
    if (loader) loader->SetActive(false);
    if (infoText) infoText->gameObject().SetActive(false);
  }
}

void HtmlContent::OpenUrl() {
  if (Platform() == RuntimePlatform::Android) {
    if (ObbInstaller* installer = ExpansionInstaller()) {
      if (installer->Installing()) {
        if (infoText) infoText->gameObject().SetActive(true);
        waitingForInstallation = true;
        return;
      }
      // The page file is checked too: an installation marked as done may still lack the page, and
      // is then run again.
      if (!installer->ObbContentInstalled() || !HtmlFileExists(url)) {
        if (!installer->MainObbFileExists()) {
          // The installer was reached through the App instance, so the instance is not null here.
          App::Instance()->OpenInstallScreen(true);
          return;
        }
        installer->Install();
        if (infoText) infoText->gameObject().SetActive(true);
        waitingForInstallation = true;
        return;
      }
    }
  }
  if (webView) webView->Open(BuilWebViewdUrl(url));
  Invoke("HideLoader", HideLoaderDelay, [this] { HideLoader(); });
}

void HtmlContent::HideLoader() {
  if (loader) loader->SetActive(false);
  if (infoText) infoText->gameObject().SetActive(false);
}

void HtmlContent::Update() {
  ObbInstaller* installer = ExpansionInstaller();
  if (installer && installer->Installing())
    ShowInfo("Příprava dat " + std::to_string(installer->PercentProgress()) + " %");
  // Goes on only when this view waits and the installation has ended. The flag is cleared first,
  // as OpenUrl may set it again.
  if (!waitingForInstallation || (installer && installer->Installing())) return;
  waitingForInstallation = false;
  // An error stays on screen and is not retried from here.
  if (installer && installer->HasError()) {
    ShowInfo(ErrorText + installer->ErrorMessage());
    return;
  }
  HideInfo();
  OpenUrl();
}

void HtmlContent::Release() {
  // Cancelled first, since both calls use the web view or the widgets of this object.
  CancelInvoke("OpenUrl");
  CancelInvoke("HideLoader");
  if (webView) {
    webView->Close();
    webView->Dispose();
    webView.reset();
  }
}

void HtmlContent::Resized(float, float) {
  if (webView) webView->Resize(-1, -1, -1, -1);
}

// True also means that there is nothing to check: another platform, no package in use, or a web
// address.
bool HtmlContent::HtmlFileExists(const std::string& relativeUrl) {
  ObbInstaller* installer = ExpansionInstaller();
  // An address on the web is no file of the package.
  if (Platform() != RuntimePlatform::Android || !installer || IsAbsoluteAddress(relativeUrl)) return true;
  std::error_code ec;
  // The error_code form returns false for an unreadable path instead of throwing.
  return std::filesystem::is_regular_file(installer->ObbInstallPath() + "assets/" + ContentConfigPath + relativeUrl,
                                          ec);
}

std::string HtmlContent::BuilWebViewdUrl(const std::string& relativeUrl) {
  std::string result;
  if (IsAbsoluteAddress(relativeUrl)) {
    result = relativeUrl;
  } else if (Platform() == RuntimePlatform::IPhonePlayer) {
    return VerifyLocalUrl(Engine::Application::StreamingAssetsPath() + "/" + ContentConfigPath + relativeUrl);
  } else if (Platform() == RuntimePlatform::Android) {
    // With the package the file lies in the installation folder, without it in the application's
    // own assets.
    if (ObbInstaller* installer = ExpansionInstaller())
      result = VerifyLocalUrl(installer->ObbInstallPath() + "assets/" + ContentConfigPath + relativeUrl);
    else result = "file:///android_asset/" + ContentConfigPath + relativeUrl;
  } else {
    result = Engine::Application::StreamingAssetsPath() + "/" + ContentConfigPath + relativeUrl;
  }
  // Added after the escaping, which would turn the question mark into %3F.
  if (App::Phone()) result += "?phone=1";
  return result;
}

bool HtmlContent::IsWindowsDriveLetter(const std::string& segment) {
  const auto p = Platform();
  if (p != RuntimePlatform::WindowsPlayer && p != RuntimePlatform::WindowsEditor) return false;
  // Both "c:" and "C:" pass on Windows; elsewhere a colon gets no such exception.
  const std::string upper = StageTools::Utils::ToUpper(segment);
  return upper.size() == 2 && upper[0] >= 'A' && upper[0] <= 'Z' && upper[1] == ':';
}

std::string HtmlContent::VerifyLocalUrl(const std::string& url) {
  const auto p = Platform();
  const bool windows =
      p == RuntimePlatform::WindowsPlayer || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::WP8Player;
  // A Windows path starts with its drive and needs the third slash; elsewhere the path's own
  // leading slash supplies it.
  const std::string prefix = windows ? "file:///" : "file://";
  const std::string full = url.starts_with(prefix) ? url : prefix + url;
  const auto pieces = StageTools::Utils::Split(full, '/');
  std::string result;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += '/';
    // Each piece is escaped by itself so that the slashes survive, while "file:" and a drive keep
    // their colon: "my app" becomes "my%20app".
    const bool keep = (i == 0 && pieces[i] == "file:") || IsWindowsDriveLetter(pieces[i]);
    result += keep ? pieces[i] : EscapeDataString(pieces[i]);
  }
  return result;
}

}  // namespace Game
