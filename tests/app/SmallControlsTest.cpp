/*
 * Checks small self-contained controls one at a time, on bare objects built in code instead of a
 * loaded scene. A test picks a platform where that matters, adds the component, sets its fields
 * and then looks at the object or at global state such as the quality settings and the cursor.
 * Controls that read their fields on activation are built on an inactive object and switched on
 * afterwards. Clicks arrive by direct call or by SendMessage with the method's name. Timed
 * behaviour is counted in frames of 1/60 second.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/controls/ControlImage.h"
#include "app/controls/CursorButton.h"
#include "app/controls/DeviceVisibility.h"
#include "app/controls/FitView.h"
#include "app/controls/Logo.h"
#include "app/controls/QualityControls.h"
#include "app/controls/SceneDiagnostics.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Cursor.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/UIFixture.h"

using Engine::GameObject;
using Engine::QualitySettings;
using Engine::RuntimePlatform;

namespace {

class SmallControlsTest : public UITests::UITest {
 protected:
  // Makes a new world for the given platform and screen, so it has to run before the objects under
  // test are created. The density is given twice, as a float and as Android's whole number; 480.0
  // becomes 480.
  void Device(RuntimePlatform kind, int width, int height, float dpi) {
    Engine::PlatformConfig config;
    config.kind = kind;
    config.screenWidth = width;
    config.screenHeight = height;
    config.dpi = dpi;
    config.androidMetrics.densityDpi = static_cast<int>(dpi);
    MakeWorld(config);
  }
  // The text gets an object of its own with a RectTransform, and tests often add the control under
  // test to that same object.
  static Engine::Text* MakeText(const std::string& name) {
    return GameObject::CreateWith<Engine::RectTransform>(name)->AddComponent<Engine::Text>();
  }
};

TEST_F(SmallControlsTest, DeviceClassesHideTheirObjects) {
  struct Case {
    RuntimePlatform kind;
    int width, height;
    float dpi;
    bool phoneShown, tabletShown;
  };
  // The two flags tell whether the object carrying HideOnPhone or HideOnTablet stays active, so a
  // phone has false in the first. By size, 1080 x 1920 at 480 dpi is 2.25 by 4 inches and 2560 x
  // 1600 at 320 dpi is 8 by 5 inches. The desktop and web cases hide neither object.
  const Case cases[] = {
      {RuntimePlatform::Android, 1080, 1920, 480, false, true},  // a phone
      {RuntimePlatform::Android, 2560, 1600, 320, true, false},  // a tablet
      {RuntimePlatform::WindowsPlayer, 1920, 1080, 96, true, true},
      {RuntimePlatform::WebGLPlayer, 1280, 800, 96, true, true},
  };
  for (const auto& c : cases) {
    Device(c.kind, c.width, c.height, c.dpi);
    auto* phone = GameObject::Create("Phone");
    phone->AddComponent<Game::HideOnPhone>();
    auto* tablet = GameObject::Create("Tablet");
    tablet->AddComponent<Game::HideOnTablet>();
    // No frame runs before the check: the components must hide their object as soon as they are
    // added.
    EXPECT_EQ(phone->ActiveSelf(), c.phoneShown) << c.width;
    EXPECT_EQ(tablet->ActiveSelf(), c.tabletShown) << c.width;
  }
}

TEST_F(SmallControlsTest, ControlImageShowsTheDesktopPictureOnDesktopsOnly) {
  for (auto kind : {RuntimePlatform::WindowsPlayer, RuntimePlatform::Android}) {
    // Both kinds get the same size and density, so the platform alone can make the difference.
    Device(kind, 2560, 1600, 320);
    auto* object = GameObject::CreateWith<Engine::RectTransform>("Hint");
    // The object stays inactive until the desktop path is set, because the control applies its
    // picture on activation.
    object->SetActive(false);
    object->AddComponent<Engine::Image>();
    object->AddComponent<Game::ControlImage>()->desktop = "Icons/Mouse";
    object->SetActive(true);
    EXPECT_EQ(object->GetComponent<Engine::Image>()->SpritePath(),
              kind == RuntimePlatform::Android ? "" : "Icons/Mouse");
  }
}

TEST_F(SmallControlsTest, AntiAliasingSwitchesBetweenTwoSamplesAndOff) {
  QualitySettings::SetAntiAliasing(4);
  Engine::Text* label = MakeText("AA");
  auto* aa = label->gameObject().AddComponent<Game::AASwitch>();
  aa->text = label;
  Frames(1);
  // The label is filled in during the first frame from the current setting, before any click.
  EXPECT_EQ(label->GetText(), "4x");
  aa->Switch();  // only 2 switches off
  EXPECT_EQ(QualitySettings::AntiAliasing(), 2);
  EXPECT_EQ(label->GetText(), "2x");
  // The message calls Switch by its name, so renaming the method would break this path while the
  // direct call above still compiled.
  label->gameObject().SendMessage("Switch");
  EXPECT_EQ(QualitySettings::AntiAliasing(), 0);
  EXPECT_EQ(label->GetText(), "off");

  GameObject::Create("Shadows")->AddComponent<Game::ShadowSwitch>();
  Frames(1);
  // The shadow distance is set within one frame of adding the component, with no click.
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 70);
}

TEST_F(SmallControlsTest, QualityButtonTogglesHighAndLowQualityOnDesktops) {
  Device(RuntimePlatform::WindowsPlayer, 1920, 1080, 96);
  Engine::Text* label = MakeText("Quality");
  // Kept inactive while the label is assigned, since the button sets its state and the label's
  // colour on activation.
  label->gameObject().SetActive(false);
  auto* button = label->gameObject().AddComponent<Game::QualitySwitchButton>();
  button->text = label;
  label->gameObject().SetActive(true);  // anti-aliasing is off: the button starts off
  EXPECT_FALSE(button->IsOn());
  EXPECT_FLOAT_EQ(label->GetColor().a, 0.2f);
  // One click changes three settings together: anti-aliasing 0 to 4, full-size textures (limit 0)
  // and 2048 shadows. The next click takes them to 0, 1 and 1024.
  label->gameObject().SendMessage("ClickHandler");
  EXPECT_TRUE(button->IsOn());
  EXPECT_EQ(QualitySettings::AntiAliasing(), 4);
  EXPECT_EQ(QualitySettings::MasterTextureLimit(), 0);
  EXPECT_EQ(QualitySettings::ShadowResolution(), 2048);
  EXPECT_EQ(label->GetColor(), Engine::Color(1, 1, 1, 1));
  button->ClickHandler();
  EXPECT_EQ(QualitySettings::AntiAliasing(), 0);
  EXPECT_EQ(QualitySettings::MasterTextureLimit(), 1);
  EXPECT_EQ(QualitySettings::ShadowResolution(), 1024);

  // On Android the button hides its own object at once, even though no label was assigned.
  Device(RuntimePlatform::Android, 2560, 1600, 320);
  auto* mobile = GameObject::Create("Quality");
  mobile->AddComponent<Game::QualitySwitchButton>();
  EXPECT_FALSE(mobile->ActiveSelf());
}

TEST_F(SmallControlsTest, FitViewKeepsTheContentsAspectRatio) {
  Engine::RectTransform* area =
      MakeRect("Area", MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  Engine::RectTransform* content = MakeRect("Content", area);
  area->gameObject().SetActive(false);
  auto* fit = area->gameObject().AddComponent<Game::FitView>();
  fit->ratio = 2;
  fit->content = content;
  area->gameObject().SetActive(true);
  // Width is the limit here: 100 wide at ratio 2 gives a height of 50, which fits into 100.
  EXPECT_EQ(content->Size(), Engine::Vector2(100, 50));
  area->SetSizeDelta({300, 100});
  Frames(1);
  // Now height is the limit: the full width of 300 would need a height of 150, so the content
  // takes 100 high and 100 x 2 = 200 wide. The new size is picked up in the next frame.
  EXPECT_EQ(content->Size(), Engine::Vector2(200, 100));
}

TEST_F(SmallControlsTest, LogoShrinksOneSquareWhileTheLastOneGrowsBack) {
  // A fixed seed makes the random picks the same on each run.
  Engine::Random::InitState(7);
  Engine::RectTransform* logo = MakeRect("Logo", MakeCanvas());
  std::vector<Engine::Transform*> squares;
  for (int i = 0; i < 3; ++i) squares.push_back(MakeRect("Square" + std::to_string(i), logo));
  auto* component = logo->gameObject().AddComponent<Game::Logo>();
  for (auto* s : squares) component->squares.emplace_back(s);
  const auto scale = [](const Engine::Transform* t) { return t->LocalScale().x; };
  // Collects squares below full size, whether they are shrinking or growing back.
  const auto shrinking = [&] {
    std::vector<Engine::Transform*> out;
    for (auto* s : squares)
      if (scale(s) < 1) out.push_back(s);
    return out;
  };
  // The counter grows by 0.7 a second and swaps at 0.2, in frame 18, 36, 54...
  Frames(18);
  EXPECT_TRUE(shrinking().empty());  // the first square is chosen at scale 1
  Frames(1);
  ASSERT_EQ(shrinking().size(), 1u);
  Engine::Transform* first = shrinking()[0];
  EXPECT_EQ(first->GetSiblingIndex(), 2);  // brought to the front
  // This reaches frame 35, after 17 steps of shrinking: 1 - 0.198 = 0.802, one frame before the
  // swap.
  Frames(16);
  EXPECT_NEAR(scale(first), 0.8f, 0.005f);  // almost fully shrunk
  Frames(1);  // the second swap: it grows back from 0.8 while another one shrinks
  EXPECT_FLOAT_EQ(scale(first), 0.8f);
  Frames(1);
  ASSERT_EQ(shrinking().size(), 2u);
  EXPECT_TRUE(shrinking()[0] == first || shrinking()[1] == first);
  // Frame 53 mirrors the shrinking: 17 steps up from 0.8 give 0.998, and the swap in the next
  // frame sets exactly 1.
  Frames(16);
  EXPECT_NEAR(scale(first), 1.0f, 0.005f);
  Frames(1);  // the third swap resets it
  EXPECT_EQ(scale(first), 1.0f);
  EXPECT_EQ(first->LocalScale().z, 1.0f);
}

TEST_F(SmallControlsTest, LogoWithoutTwoDifferentSquaresKeepsRunning) {
  Engine::RectTransform* canvas = MakeCanvas();
  for (int kind = 0; kind < 3; ++kind) {  // one square three times, two empty references, one of each
    Engine::RectTransform* logo = MakeRect("Logo", canvas);
    Engine::Transform* only = MakeRect("Square", logo);
    auto* component = logo->gameObject().AddComponent<Game::Logo>();
    for (int i = 0; i < (kind == 0 ? 3 : 2); ++i)
      component->squares.emplace_back(kind == 0 || (kind == 2 && i == 0) ? only : nullptr);
    // At 18 frames a swap, 120 frames cover six of them, each facing a list with no second square
    // to choose.
    Frames(120);  // several swaps; the pick used to spin for ever
    EXPECT_GE(only->LocalScale().x, 0.8f);
    // Removed at once so that the next round starts with a single logo on the canvas.
    Engine::DestroyImmediate(&logo->gameObject());
  }
}

TEST_F(SmallControlsTest, SixQuickClicksOpenTheDebugPanel) {
  auto* panelObject = GameObject::Create("DebugPanel");
  auto* panel = panelObject->AddComponent<Game::DebugPanel>();
  // The panel hides its object when added, so the tests must activate it themselves if they need
  // it open.
  EXPECT_FALSE(panelObject->ActiveSelf());
  Engine::Text* fps = MakeText("Fps");
  auto* buttonObject = GameObject::Create("DebugButton");
  buttonObject->SetActive(false);
  auto* button = buttonObject->AddComponent<Game::DebugButton>();
  button->debugPanel = panel;
  button->fpsText = fps;
  button->gameObject().SetActive(true);
  EXPECT_FALSE(fps->gameObject().ActiveSelf());

  const auto click = [&] {
    button->gameObject().SendMessage("ClickHandler");
    Frames(6);  // 0.1 s
  };
  for (int i = 0; i < 5; ++i) click();
  EXPECT_FALSE(panelObject->ActiveSelf());  // five quick clicks do nothing
  // With the 6 frames after the last click the gap is 42 frames, or 0.7 s. Had the count carried
  // on, the first click of the next series would have been the sixth and opened the panel.
  Frames(36);  // a pause of more than 0.5 s starts a new series
  for (int i = 0; i < 5; ++i) click();
  EXPECT_FALSE(panelObject->ActiveSelf());
  click();  // the sixth
  EXPECT_TRUE(panelObject->ActiveSelf());
  EXPECT_TRUE(fps->gameObject().ActiveSelf());
  Frames(120);  // the counter shows the frames of each second
  // Text without a leading number reads as 0 and fails; a difference of one frame is allowed for
  // where the second is cut.
  EXPECT_NEAR(std::atoi(fps->GetText().c_str()), 60, 1);
}

TEST_F(SmallControlsTest, DebugPanelDiagnosticsActOnTheLiveScene) {
  auto* light = GameObject::Create("Sun")->AddComponent<Engine::Light>();
  auto* renderer = GameObject::Create("House")->AddComponent<Engine::MeshRenderer>();
  auto grey = std::make_shared<Engine::Material>();
  // Two materials show that each slot is replaced and that the number of slots is kept.
  renderer->SetSharedMaterials({std::make_shared<Engine::Material>(), std::make_shared<Engine::Material>()});
  auto* panelObject = GameObject::Create("DebugPanel");
  auto* panel = panelObject->AddComponent<Game::DebugPanel>();
  panel->defaultMaterial = grey;

  panelObject->SetActive(true);
  // The message carries the number as a string, while the calls below pass an integer; both forms
  // must lead to the same actions.
  panelObject->SendMessage("DebugButtonClickHandler", std::string("3"));
  EXPECT_FALSE(panelObject->ActiveSelf());
  ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
  EXPECT_EQ(renderer->SharedMaterials()[0], grey);
  EXPECT_EQ(renderer->SharedMaterials()[1], grey);
  panel->DebugButtonClickHandler(4);
  EXPECT_FALSE(renderer->CastShadows());
  EXPECT_FALSE(renderer->ReceiveShadows());
  // The reference turns false once the light is destroyed, which can be tested without touching
  // the dead object. The frame after the click lets the destruction finish.
  Engine::Ref<Engine::Light> sun(light);
  panel->DebugButtonClickHandler(2);
  Frames(1);
  EXPECT_FALSE(sun);
  panelObject->SetActive(true);
  panel->DebugButtonClickHandler(9);  // nothing, but the panel hides
  EXPECT_FALSE(panelObject->ActiveSelf());
  panelObject->SetActive(true);
  panelObject->SendMessage("CloseButtonClickHandler");
  EXPECT_FALSE(panelObject->ActiveSelf());
}

TEST_F(SmallControlsTest, CameraAnglesAndTheMirrorsReflectionProbe) {
  auto* cameraObject = GameObject::Create("Main Camera");
  // The angle display is given only its text, so it has to find the camera by itself; the tag
  // marks this one as the main camera.
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::Camera>();
  cameraObject->transform().SetEulerAngles({20, 45, 0});
  cameraObject->transform().SetPosition({2, 1, 0});
  Engine::Text* info = MakeText("Info");
  info->gameObject().AddComponent<Game::CameraInfoUtils>()->text = info;

  auto* mirror = GameObject::Create("Mirror");
  mirror->transform().SetPosition({0, 0, 10});  // facing +z, away from the camera
  auto* probe = GameObject::Create("Probe");
  auto* controller = GameObject::Create("Controller")->AddComponent<Game::MirrorReflectionController>();
  controller->cameraTransform = &cameraObject->transform();
  controller->mirrorTransform = &mirror->transform();
  controller->reflectionProbeTransform = &probe->transform();
  Frames(1);
  // The horizontal figure is the turn about y (45) and the vertical one the tilt about x (20).
  EXPECT_EQ(info->GetText(), "H: 45\nV: 20");
  const Engine::Vector3 p = probe->transform().Position();
  EXPECT_NEAR(p.x, 2, 1e-4f);
  EXPECT_NEAR(p.y, 1, 1e-4f);
  // The probe is the camera's mirror image: the camera is 10 in front of the plane z = 10, so the
  // probe lies 10 behind it at z = 20, with x and y unchanged.
  EXPECT_NEAR(p.z, 20, 1e-4f);
}

TEST_F(SmallControlsTest, CursorButtonsChangeTheCursorOnDesktopKinds) {
  for (auto kind : {RuntimePlatform::WindowsPlayer, RuntimePlatform::WebGLPlayer, RuntimePlatform::OSXEditor,
                    RuntimePlatform::OSXPlayer, RuntimePlatform::Android}) {
    Device(kind, 1280, 800, 96);
    auto* button = GameObject::Create("Link")->AddComponent<Game::CursorButton>();
    button->cursorTexture = std::make_shared<Engine::Texture2D>();
    button->hotSpot = {4, 2};
    Engine::PointerEventData data;
    button->OnPointerEnter(data);
    // The macOS editor counts as a desktop here but the macOS player does not, so the two must not
    // be merged into one case.
    const bool valid = kind != RuntimePlatform::OSXPlayer && kind != RuntimePlatform::Android;
    EXPECT_EQ(Engine::Cursor::Texture() == button->cursorTexture, valid) << Engine::Application::PlatformName(kind);
    if (valid) {
      EXPECT_EQ(Engine::Cursor::Hotspot(), Engine::Vector2(4, 2));
    }
    // Leaving the button must end with no custom cursor on any of the kinds, including those where
    // entering set none.
    button->OnPointerExit(data);
    EXPECT_EQ(Engine::Cursor::Texture(), nullptr);
  }
}

}  // namespace
