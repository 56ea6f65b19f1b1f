/*
 * Turns a menu entry into one visible view inside the panel. Opening by class, config file or URL
 * first drops the old view and activates the panel, then copies the named template, sizes the copy
 * and only then hands it its config. A failure on the way therefore leaves an open but empty
 * panel. Later changes of the panel's size reach the view through the same resize step.
 */
#include "app/content/ContentManager.h"

#include "app/App.h"
#include "app/ContentMapping.h"
#include "app/content/ContentBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Resources.h"
#include "platform/services/Xml.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::ContentManager, "ContentManager")

using Engine::RuntimePlatform;

void ContentManager::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("contentTemplates", &ContentManager::contentTemplates);
}

namespace {
bool InBrowser() { return Engine::Application::Platform() == RuntimePlatform::WebGLPlayer; }

// The platform's variant of an about page: "<folder>/about.html" -> about_web, _mobile or
// _desktop.
std::string AboutVariant(const std::string& folder) {
  const auto p = Engine::Application::Platform();
  const char* suffix = p == RuntimePlatform::WebGLPlayer                                     ? "_web"
                       : p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer ? "_mobile"
                                                                                             : "_desktop";
  return folder + "/about" + suffix + ".html";
}
}  // namespace

Engine::RectTransform* ContentManager::RectTransform() {
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

void ContentManager::Show() { gameObject().SetActive(true); }

void ContentManager::Hide() { gameObject().SetActive(false); }

void ContentManager::Release() {
  if (ContentBase* content = currentContent.Get()) {
    // Cleared before the view's own Release runs, so a call back into the manager from there finds
    // no content and cannot release it twice.
    currentContent = nullptr;
    content->Release();
    Engine::Destroy(&content->gameObject());
  }
}

// Copies the first template whose object name equals the class name exactly. No template list or
// no match gives null, which callers take as an empty panel.
ContentBase* ContentManager::InstantiateContent(const std::string& contentClass) {
  if (!contentTemplates) return nullptr;
  const ContentBase* found = nullptr;
  for (const auto& candidate : contentTemplates->templates)
    if (candidate && candidate->gameObject().Name() == contentClass) {
      found = candidate.Get();
      break;
    }
  if (!found) return nullptr;
  Engine::GameObject* instance = Engine::Instantiate(&found->gameObject(), RectTransform());
  instance->SetName(found->gameObject().Name());
  instance->SetActive(true);
  auto* content = instance->GetComponent<ContentBase>();
  // Anchors and pivot meet at the panel's centre, so the size delta set on resize is the view's
  // full size.
  if (Engine::RectTransform* rect = content->RectTransform()) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
  }
  return content;
}

// Does nothing without a view, as when the panel's dimensions change while it is empty. The rect
// is set before Resized, so the view can measure itself there.
void ContentManager::ResizeCurrentContent() {
  ContentBase* content = currentContent.Get();
  Engine::RectTransform* panel = RectTransform();
  if (!content || !panel) return;
  const float width = panel->Width(), height = panel->Height();
  if (Engine::RectTransform* rect = content->RectTransform()) rect->SetSizeDelta({width, height});
  content->Resized(width, height);
}

void ContentManager::InitWithContentClass(const std::string& contentClass) {
  Release();
  Show();
  if (InBrowser()) App::StatsPage("content/" + contentClass);
  currentContent = InstantiateContent(contentClass);
  if (!currentContent) return;
  // The view gets its size before Init, so an Init that measures its rect sees the panel's
  // dimensions.
  ResizeCurrentContent();
  currentContent->Init(std::any());
}

// Takes the view's class from the Class attribute of the Content root and passes the whole parsed
// document on. Unreadable text, bad XML, a missing root or a missing attribute each log one error
// and return.
void ContentManager::InitWithConfigFile(const std::string& configFile) {
  Release();
  Show();
  const std::string path = ContentConfigPath + configFile;
  const auto text = Engine::Resources::LoadText(path);
  if (!text) {
    Engine::Log::Error("Nelze nacist konfiguraci z: " + path);
    return;
  }
  std::string contentClass;
  Engine::XmlError error;
  auto document = Engine::XmlDocument::Parse(*text, &error);
  std::string failure = document ? "" : error.description;
  if (document) {
    const auto roots = document->Select("./Content");
    if (roots.empty()) failure = "no Content root element";
    else if (auto value = roots.front().Attribute("Class")) contentClass = *value;
    else failure = "the Content element has no Class attribute";
  }
  if (!failure.empty()) {
    Engine::Log::Error("Chyba parsovani souboru: " + path + " (" + failure + ")");
    return;  // no template is named ""
  }
  currentContent = InstantiateContent(contentClass);
  if (!currentContent) return;
  ResizeCurrentContent();
  currentContent->Init(std::any(*document));
}

std::string ContentManager::SubstitutePage(const std::string& url) {
  // Other pages pass through unchanged, as does the controls page off the desktop; the match is
  // exact, so a query string prevents it.
  if (App::Desktop() && url == "pages/Help/controls.html") return "pages/Help/controls_desktop.html";
  for (const char* folder : {"pages/About", "pages/VESK_About"})
    if (url == std::string(folder) + "/about.html") return AboutVariant(folder);
  return url;
}

std::string ContentManager::HtmlContentClass() {
  switch (Engine::Application::Platform()) {
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::OSXEditor: return "DesktopHtmlContent";
    case RuntimePlatform::WebGLPlayer: return "WebGLHtmlContent";
    default: return "HtmlContent";
  }
}

void ContentManager::InitWithUrl(const std::string& url) {
  Release();
  Show();
  // The page is substituted first so that the log, the statistics and the view all get the same
  // path.
  const std::string page = SubstitutePage(url);
  Engine::Log::Info("Content Manager URL: " + page);
  if (InBrowser()) App::StatsPage(page);
  currentContent = InstantiateContent(HtmlContentClass());
  if (!currentContent) return;
  ResizeCurrentContent();
  currentContent->Init(std::any(page));
}

// The first filled field wins, so an entry with both a class and a URL shows the class. With none
// filled the panel's active state is not touched.
void ContentManager::InitWithContentMapping(const ContentMapping& entry) {
  if (!entry.ContentClass.empty()) InitWithContentClass(entry.ContentClass);
  else if (!entry.ConfigFile.empty()) InitWithConfigFile(entry.ConfigFile);
  else if (entry.Url.empty()) Release();
  else InitWithUrl(entry.Url);
}

}  // namespace Game
