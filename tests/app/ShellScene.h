#pragma once
// A small application shell for tests of the content browsing: a scene "Shell" with App (its
// expansion switch, package name and version code as given), the UI canvas with a screen
// manager, a content manager panel beside a 273-unit menu column and the three HTML content
// templates; the first content scene "Empty" has nothing in it.
#include <string>

#include "support/EngineFixture.h"

namespace AppTests {

struct ShellOptions {
  Engine::RuntimePlatform kind = Engine::RuntimePlatform::Android;
  int width = 2560, height = 1600;
  float dpi = 320;
  bool usingObb = false;
};

class ShellTest : public TestSupport::EngineTest {
 protected:
  static constexpr const char* PackageName = "cz.test";
  static constexpr int VersionCode = 7;

  // Makes the world and loads the shell (App starts in the first frame).
  void StartShell(const ShellOptions& options) {
    Engine::PlatformConfig config;
    config.kind = options.kind;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    config.dpi = options.dpi;
    config.androidMetrics.densityDpi = static_cast<int>(options.dpi);
    config.externalStorage = (dir.Path() / "external").string();
    MakeWorld(config);
    dir.Write("content/scenes/Empty.json", R"({"objects": []})");
    dir.Write("content/scenes/Shell.json", ShellJson(options.usingObb));
    ASSERT_TRUE(world->LoadScene("Shell"));
  }

  std::string ObbPath() const {
    return (dir.Path() / "external/Android/obb" / PackageName / ("main.7." + std::string(PackageName) + ".obb"))
        .string();
  }

 private:
  static std::string ShellJson(bool usingObb) {
    return std::string(R"({"objects": [{
  "name": "App",
  "components": [{"type": "App", "mainSceneName": "Empty", "packageName": "cz.test", "bundleVersionCode": 7,
                  "usingObb": )") +
           (usingObb ? "true" : "false") + R"(}],
  "children": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"name": "CanvasUI", "transform": {"type": "RectTransform"},
     "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
     "children": [
       {"name": "Screens", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                         "sizeDelta": [0, 0]},
        "components": [{"type": "AppScreenManager"}]},
       {"name": "Panel", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                       "anchoredPosition": [136.5, 0], "sizeDelta": [-273, 0]},
        "components": [{"type": "ContentManager", "contentTemplates": "App/Templates"}]}
     ]},
    {"name": "Templates", "active": false,
     "components": [{"type": "ContentTemplates", "templates": ["App/Templates/HtmlContent",
                     "App/Templates/WebGLHtmlContent", "App/Templates/DesktopHtmlContent"]}],
     "children": [
       {"name": "HtmlContent", "transform": {"type": "RectTransform"},
        "components": [{"type": "Image", "color": "#feefce"},
                       {"type": "HtmlContent", "infoText": "App/Templates/HtmlContent/Info",
                        "loader": "App/Templates/HtmlContent/Loader",
                        "blackLoader": "App/Templates/HtmlContent/BlackLoader",
                        "background": "App/Templates/HtmlContent"}],
        "children": [
          {"name": "Info", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
          {"name": "Loader", "transform": {"type": "RectTransform"}},
          {"name": "BlackLoader", "transform": {"type": "RectTransform"}}
        ]},
       {"name": "WebGLHtmlContent", "transform": {"type": "RectTransform"},
        "components": [{"type": "WebGLHtmlContent"}]},
       {"name": "DesktopHtmlContent", "transform": {"type": "RectTransform"},
        "components": [{"type": "DesktopHtmlContent"}]}
     ]}
  ]}]})";
  }
};

}  // namespace AppTests
