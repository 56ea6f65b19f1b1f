#pragma once
// The panel that shows the content of a chosen menu entry: one content view at a time, made
// from the named templates, sized to the panel and released when another comes or the menu
// closes.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace Game {

class ContentBase;
class ContentMapping;
class ContentTemplates;

class ContentManager : public Engine::Component, public Engine::IRectTransformListener {
 public:
  static inline const std::string ContentConfigPath = "Content/Configs/";

  void InitWithContentClass(const std::string& contentClass);
  void InitWithConfigFile(const std::string& configFile);
  void InitWithUrl(const std::string& url);
  // The entry's ContentClass, else its ConfigFile, else its Url, else an empty panel.
  void InitWithContentMapping(const ContentMapping& entry);
  void Show();
  void Hide();
  // Releases and destroys the current content.
  void Release();
  void ForceResizeContent() { ResizeCurrentContent(); }
  ContentBase* CurrentContent() const { return currentContent.Get(); }
  Engine::RectTransform* RectTransform();

  // The page a menu path stands for on this platform (controls and about pages).
  static std::string SubstitutePage(const std::string& url);
  // "DesktopHtmlContent", "WebGLHtmlContent" or "HtmlContent".
  static std::string HtmlContentClass();

  void OnRectTransformDimensionsChange() override { ResizeCurrentContent(); }
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<ContentTemplates> contentTemplates;

 private:
  ContentBase* InstantiateContent(const std::string& contentClass);
  void ResizeCurrentContent();

  Engine::Ref<ContentBase> currentContent;
  Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Game
