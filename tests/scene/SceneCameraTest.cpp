// The scene camera control and the location-point labels of a small scene run without the
// application shell, through real frames: taps on labels, flights, back, Escape and zoom-out,
// and the labels' visibility, colours, order and fading. The labels come from the real label
// template.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/CameraSetup.h"
#include "scene/FilterPanel.h"
#include "scene/LocationPoint.h"
#include "scene/LocationPointColors.h"
#include "scene/LocationPointLabel.h"
#include "scene/LocationPointsManager.h"
#include "scene/RotationalCameraControl.h"
#include "scene/SceneCameraControl.h"
#include "stagetools/easing/EasingFunctions.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Game::CameraSetup;
using Game::LocationPointLabel;
using Game::SceneCameraControl;

namespace fs = std::filesystem;

// The main view looks at the origin from (0, 10, -50); "Věž" (content) and "Dům" (navigation, on
// the layer "Domy") stand left and right, "Hra" (game) in front; "Za zdí" and "Výjimka" stand
// behind a wall on the "Collider Model" layer, which only "Výjimka" excludes.
const char* SceneJson = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 10, -50]},
   "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000},
                  {"type": "RotationalCameraControl"},
                  {"type": "SceneCameraControl", "mainCameraSetup": "Body/Prehled"}]},
  {"name": "Body", "children": [
    {"name": "Prehled",
     "components": [{"type": "CameraSetup", "title": "Přehled", "description": "Celek", "contentId": "Hlavni",
                     "cameraTarget": "Body/Prehled/Cil", "cameraPosition": "Body/Prehled/Kamera", "zoomIn": 10,
                     "zoomOut": %ZOOM%}],
     "children": [{"name": "Cil"}, {"name": "Kamera", "transform": {"position": [0, 10, -50]}}]},
    {"name": "Vez", "transform": {"position": [20, 5, 0]},
     "components": [{"type": "CameraSetup", "title": "Věž", "contentId": "Vez", "cameraTarget": "Body/Vez",
                     "cameraPosition": "Body/Vez/Kamera", "zoomIn": 5, "zoomOut": 10, "degreesLeft": 30,
                     "degreesRight": 40},
                    {"type": "LocationPoint", "title": "Věž", "cameraSetup": "Body/Vez"}],
     "children": [{"name": "Kamera", "transform": {"position": [0, 5, -20]}}]},
    {"name": "Dum", "transform": {"position": [-20, 2, 0]},
     "components": [{"type": "CameraSetup", "title": "Dům", "cameraTarget": "Body/Dum",
                     "cameraPosition": "Body/Dum/Kamera"},
                    {"type": "LocationPoint", "title": "Dům", "direction": 1, "filterCaption": "Domy",
                     "cameraSetup": "Body/Dum"}],
     "children": [{"name": "Kamera", "transform": {"position": [0, 5, -20]}}]},
    {"name": "Hra", "transform": {"position": [0, 2, 20]},
     "components": [{"type": "CameraSetup", "title": "Hra", "gameName": "GameTest:abc", "contentId": "Hra",
                     "cameraTarget": "Body/Hra", "cameraPosition": "Body/Hra/Kamera"},
                    {"type": "LocationPoint", "title": "Hra", "cameraSetup": "Body/Hra"}],
     "children": [{"name": "Kamera", "transform": {"position": [0, 5, -20]}}]},
    {"name": "Za zdi", "transform": {"position": [-5, 2, 40]},
     "components": [{"type": "LocationPoint", "title": "Za zdí"}]},
    {"name": "Vyjimka", "transform": {"position": [5, 2, 40]},
     "components": [{"type": "LocationPoint", "title": "Výjimka", "excludeColliders": ["Zed"]}]}
  ]},
  {"name": "Zed", "layer": "Collider Model", "transform": {"position": [0, 2, 30]},
   "components": [{"type": "BoxCollider", "size": [30, 10, 1]}]},
  {"name": "Popisky", "template": "Templates/Scene/LocationPoints"}
]})";

// Plays a small scene through real frames and checks how the camera control, the orbit control and
// the label manager hand work to each other. A tap on a label or a direct call starts a flight,
// during which the orbit is disabled; on arrival the orbit takes over with limits computed from
// the setup. Start must come first, because it loads the scene and finds the three components the
// helpers use. Labels appear only about a second later, so tests that touch them run frames before
// looking them up. Time is counted in frames of 1/60 s.
class SceneCameraTest : public TestSupport::EngineTest {
 protected:
  void Start(float mainZoomOut = 20, Engine::PlatformConfig config = {}) {
    MakeWorld(config);
    // The label template and its fonts are copied from the source tree into the test's own content
    // directory, because the scene refers to the template by path and is loaded from there. This
    // has to happen before LoadScene.
    const fs::path source = PROUD_SOURCE_DIR "/content/resources";
    for (const char* part : {"Templates/Scene", "Fonts"}) {
      fs::create_directories(dir.Path() / "content/resources" / part);
      fs::copy(source / part, dir.Path() / "content/resources" / part,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    std::string json = SceneJson;
    // Replaces the six characters of the placeholder so that each test can choose the main view's
    // zoomOut. The cast writes a whole number and drops any fraction.
    json.replace(json.find("%ZOOM%"), 6, std::to_string(static_cast<int>(mainZoomOut)));
    dir.Write("content/scenes/Explore.json", json);
    ASSERT_TRUE(world->LoadScene("Explore"));
    Frames(1);
    control = world->FindObjectOfType<SceneCameraControl>();
    orbit = world->FindObjectOfType<Game::RotationalCameraControl>();
    manager = world->FindObjectOfType<Game::LocationPointsManager>();
    // A failed ASSERT leaves only Start, not the calling test, which would then go on with the
    // null pointer.
    ASSERT_NE(control, nullptr);
    ASSERT_NE(orbit, nullptr);
    ASSERT_NE(manager, nullptr);
  }
  // Until the labels exist (one second after the start) and have faded in.
  void WaitForLabels() {
    // With the frame already run by Start this makes 61, just past the second after which the
    // labels are created. The 31 frames further down cover the half-second fade, 30 frames, with
    // one to spare.
    Frames(60);
    ASSERT_EQ(manager->Labels().size(), 5u);
    Frames(31);
  }
  // Finds a label by the title of its location point, so the argument is the accented text such as
  // "Věž". It returns null when nothing matches, and entries whose label is gone are passed over.
  LocationPointLabel* Label(const std::string& title) const {
    for (const auto& label : manager->Labels())
      if (label && label->SourcePoint()->title == title) return label.Get();
    return nullptr;
  }
  // Searches by object name, not title: "Vez" is the object whose setup has the title "Věž". The
  // result is null for an unknown name.
  CameraSetup* Setup(const std::string& name) const {
    for (CameraSetup* setup : world->FindObjectsOfType<CameraSetup>())
      if (setup->gameObject().Name() == name) return setup;
    return nullptr;
  }
  static float Alpha(const LocationPointLabel* label) {
    return label->gameObject().GetComponent<Engine::CanvasGroup>()->Alpha();
  }
  // A click in the middle of a label's panel.
  void Click(const LocationPointLabel* label) {
    Engine::Vector3 corners[4];
    label->labelPanelRt->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the panel,
    // whatever its width or direction.
    const Vector2 at((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    world->input().PointerDown(0, at);
    // Press and release each need a frame of their own for the interface to see a click. A flight
    // started by the click has therefore already flown its first step when this helper returns.
    Frames(1);
    world->input().PointerUp(0, at);
    Frames(1);
  }
  Engine::Transform& Camera() const { return control->transform(); }
  // Compares position and viewing direction separately, with small tolerances for rounding in the
  // float steps of a flight; the text tells the failing moment apart.
  void ExpectPose(const Vector3& position, const Quaternion& rotation, const char* when) const {
    EXPECT_NEAR(Engine::Distance(Camera().Position(), position), 0, 1e-3f) << when;
    EXPECT_NEAR(Engine::Angle(Camera().Rotation(), rotation), 0, 0.05f) << when;
  }
  static Quaternion Looking(const Vector3& from, const Vector3& at) { return Engine::LookRotation(at - from); }

  SceneCameraControl* control = nullptr;
  Game::RotationalCameraControl* orbit = nullptr;
  Game::LocationPointsManager* manager = nullptr;
};

TEST_F(SceneCameraTest, ATapFliesToTheSetupInOneSecondAndHandsTheViewToTheOrbitWithItsLimits) {
  Start();
  EXPECT_EQ(control->CurrentCameraSetup(), Setup("Prehled"));
  EXPECT_NE(world->FindObjectOfType<Engine::EventSystem>(), nullptr);  // brought by the manager
  WaitForLabels();
  const Vector3 from(0, 10, -50);
  const Quaternion fromRotation = Looking(from, {0, 0, 0});
  ExpectPose(from, fromRotation, "at rest");
  // The setup's camera is a child of "Vez", so its local (0, 5, -20) is added to the parent's (20,
  // 5, 0).
  const Vector3 to(20, 10, -20);
  const Quaternion toRotation = Looking(to, {20, 5, 0});

  Click(Label("Věž"));
  ASSERT_TRUE(control->Flying());
  EXPECT_EQ(control->CurrentCameraSetup(), Setup("Vez"));
  EXPECT_FALSE(orbit->Enabled());
  EXPECT_TRUE(Label("Věž")->HideRequest());
  Frames(29);  // half a second: the click's frame flew the first step
  // OutCubic at half time is 1 - 0.5³ = 0.875, so the flight has covered most of its way after
  // half of its duration.
  const float p = StageTools::Easing::EasingFunctions::Get(StageTools::Easing::EasingType::OutCubic)(0.5f, 0, 1, 1);
  EXPECT_FLOAT_EQ(p, 0.875f);
  // Position and rotation share the same eased fraction, and both are interpolated spherically:
  // the camera follows an arc about the origin rather than a straight line.
  ExpectPose(Engine::Slerp(from, to, p), Engine::Slerp(fromRotation, toRotation, p), "at 0.5 s");
  EXPECT_FALSE(Label("Věž")->Visible());
  Frames(31);  // sixty steps of 1/60 s fall a hair short of the second in 32-bit floats
  ExpectPose(to, toRotation, "at 1 s");
  // The pose is already final here, but control passes to the orbit only one frame later. Code
  // that waits for an arrival has to allow for that frame.
  EXPECT_TRUE(control->Flying());  // the end is noticed the frame after
  Frames(1);
  EXPECT_FALSE(control->Flying());
  EXPECT_TRUE(orbit->Enabled());
  EXPECT_TRUE(orbit->RotationEnabled());
  EXPECT_TRUE(orbit->ZoomEnabled());
  // The camera stands 5 above and 20 behind its target, about 20.6 away. The setup's zoomIn of 5
  // and zoomOut of 10 are offsets from that distance, giving limits of about 15.6 and 30.6.
  const float d = std::sqrt(25.0f + 400.0f);
  ASSERT_TRUE(orbit->DistanceLimit().has_value());
  EXPECT_NEAR(orbit->DistanceLimit()->Min(), d - 5, 1e-4f);
  EXPECT_NEAR(orbit->DistanceLimit()->Max(), d + 10, 1e-4f);
  ASSERT_TRUE(orbit->HorizontalAngleLimit().has_value());
  EXPECT_NEAR(orbit->HorizontalAngleLimit()->Min(), -30, 1e-3f);
  EXPECT_NEAR(orbit->HorizontalAngleLimit()->Max(), 40, 1e-3f);
  // The starting pitch is about 14 degrees. The scene gives this setup no vertical range, so the
  // checks expect 10 degrees below and 60 above that pitch, about 4 to 74.
  const float pitch = std::atan2(5.0f, 20.0f) * 180 / 3.14159265f;
  ASSERT_TRUE(orbit->VerticalAngleLimit().has_value());
  EXPECT_NEAR(orbit->VerticalAngleLimit()->Min(), pitch - 10, 1e-3f);
  EXPECT_NEAR(orbit->VerticalAngleLimit()->Max(), pitch + 60, 1e-3f);
  Frames(30);  // the labels stay away until the main view
  EXPECT_FALSE(Label("Dům")->gameObject().ActiveSelf());
}

TEST_F(SceneCameraTest, BackEscapeAndZoomingOutReturnToTheMainViewWhereTheUserLeftIt) {
  Start();
  WaitForLabels();
  // At the main view there is nothing to go back to, so Back returns false and starts no flight.
  EXPECT_FALSE(control->Back());
  EXPECT_FALSE(control->Flying());
  // Takes a copy, since the orbit's own limit may be replaced by the flights that follow.
  const auto authoredVertical = *orbit->VerticalAngleLimit();

  // The user orbits the main view: one inch right and a quarter inch down.
  world->input().PointerDown(0, {600, 400});
  Frames(1);
  // At 96 pixels an inch this is one inch right and a quarter inch down, so the yaw becomes 60 and
  // the pitch grows by 15 from about 11.3. The 60 frames let the camera settle before its position
  // is noted.
  world->input().PointerMove({696, 376});
  Frames(60);
  world->input().PointerUp(0, {696, 376});
  Frames(1);
  const float yaw = orbit->HorizontalRotation();
  const float pitch = orbit->VerticalRotation();
  EXPECT_NEAR(yaw, 60, 1e-3f);
  const Vector3 leftAt = Camera().Position();

  // Back during the flight out turns it round.
  control->AnimateToCameraSetup(Setup("Vez"), false);
  Frames(10);
  // The current setup changes as soon as Back is called, while the camera is still flying.
  EXPECT_TRUE(control->Back());
  EXPECT_EQ(control->CurrentCameraSetup(), Setup("Prehled"));
  // Sixty frames make the second, one more makes up for float rounding, and another is needed to
  // notice the end; hence the 62 in every wait for a flight here.
  Frames(62);
  EXPECT_FALSE(control->Flying());
  // The return leads to the pose the user had reached by orbiting, not to the one authored in the
  // scene.
  EXPECT_NEAR(Engine::Distance(Camera().Position(), leftAt), 0, 1e-3f);
  EXPECT_NEAR(orbit->HorizontalRotation(), yaw, 1e-3f);
  EXPECT_NEAR(orbit->VerticalRotation(), pitch, 1e-3f);
  // The main view's limits stay those of the pose the scene defines.
  EXPECT_FLOAT_EQ(orbit->VerticalAngleLimit()->Min(), authoredVertical.Min());
  EXPECT_FLOAT_EQ(orbit->VerticalAngleLimit()->Max(), authoredVertical.Max());
  EXPECT_FALSE(Label("Věž")->HideRequest());
  Frames(31);
  EXPECT_TRUE(Label("Věž")->Visible());

  // Escape, without the application shell, from a detail view.
  control->AnimateToCameraSetup(Setup("Vez"), false);
  Frames(62);
  ASSERT_EQ(control->CurrentCameraSetup(), Setup("Vez"));
  world->input().KeyPress(Engine::KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(control->CurrentCameraSetup(), Setup("Prehled"));
  EXPECT_TRUE(control->Flying());
  Frames(62);

  // Zooming out of a detail view up to its limit.
  control->AnimateToCameraSetup(Setup("Vez"), false);
  Frames(62);
  ASSERT_FALSE(control->Flying());
  // Each step multiplies the distance by 1.1: 20.6, 22.7, 24.9, 27.4, 30.2. The fifth asks for
  // about 33.2, beyond the limit of 30.6, and that sends the camera back. The bound of 40 ends the
  // loop if the return never comes.
  for (int i = 0; i < 40 && control->CurrentCameraSetup() == Setup("Vez"); ++i) {
    world->input().Scroll(-1);
    Frames(1);
  }
  EXPECT_EQ(control->CurrentCameraSetup(), Setup("Prehled"));
  EXPECT_TRUE(control->Flying());
}

TEST_F(SceneCameraTest, LabelsAreColouredByTheirActionAndHideBehindTheCameraCollidersAndFilters) {
  Start();
  // WaitForLabels is not used here because it would run past the fade that is measured below.
  Frames(60);
  ASSERT_EQ(manager->Labels().size(), 5u);
  using Kind = Game::LocationPointColors::Kind;
  const struct {
    const char* title;
    Kind kind;
  } kinds[] = {{"Věž", Kind::Content}, {"Dům", Kind::Navigation}, {"Hra", Kind::Game}, {"Za zdí", Kind::Content}};
  // "Hra" has both a game name and a content id, and the game decides its colour. "Za zdí" has no
  // setup at all and still gets the content colours.
  for (const auto& k : kinds) {
    const auto colors = Game::LocationPointColors::Of(k.kind);
    const LocationPointLabel* label = Label(k.title);
    EXPECT_EQ(label->panelImage->GetColor(), colors.panel) << k.title;
    EXPECT_EQ(label->lineImage->GetColor(), colors.line) << k.title;
    EXPECT_EQ(label->anchorImage->GetColor(), colors.anchor) << k.title;
  }
  EXPECT_TRUE(Label("Hra")->IsGame());
  EXPECT_TRUE(Label("Dům")->IsNavigationLabel());
  const auto* text = Label("Věž")->labelPanel->text.Get();
  EXPECT_EQ(text->GetText(), "Věž");
  // The panel is fitted to its text with 20 units added to the preferred width, so a longer title
  // widens it.
  EXPECT_FLOAT_EQ(Label("Věž")->labelPanelRt->SizeDelta().x, text->PreferredWidth() + 20);

  // Fading in over 0.5 s (OutCubic: 0.875 at half time); the wall hides one label, its excluded
  // collider not the other.
  while (!Label("Věž")->Visible()) Frames(1);
  // Even one full frame of the fade gives only 1 - (29/30)³, about 0.097, so a higher value would
  // mean that the label popped in.
  EXPECT_LT(Alpha(Label("Věž")), 0.1f);
  // The line from the camera at (0, 10, -50) to this point crosses the wall's plane at about
  // (-4.4, 2.9), well inside its 30 by 10 face. The same holds mirrored for "Výjimka", which stays
  // visible only because it excludes "Zed".
  EXPECT_FALSE(Label("Za zdí")->Visible());
  EXPECT_FALSE(Label("Za zdí")->gameObject().ActiveSelf());
  EXPECT_TRUE(Label("Výjimka")->Visible());
  Frames(15);
  EXPECT_NEAR(Alpha(Label("Věž")), 0.875f, 0.02f);
  Frames(16);
  EXPECT_FLOAT_EQ(Alpha(Label("Věž")), 1.0f);
  const float length = Label("Věž")->SourcePoint()->length;
  // The direction only flips the sign: "Dům", with direction 1, hangs its panel below the anchor,
  // while "Věž" carries it above by the same kind of length.
  EXPECT_FLOAT_EQ(Label("Věž")->labelPanelRt->AnchoredPosition().y, length);
  EXPECT_FLOAT_EQ(Label("Dům")->labelPanelRt->AnchoredPosition().y, -length);

  // Labels nearer the bottom of the screen are drawn later.
  const auto& labels = manager->Labels();
  // The list runs by rising ZIndex while the sibling index falls, and later siblings are drawn on
  // top, so the label with the smallest ZIndex covers the others. Equal ZIndex values are allowed,
  // but sibling places must differ.
  for (std::size_t i = 1; i < labels.size(); ++i) {
    EXPECT_LE(labels[i - 1]->ZIndex(), labels[i]->ZIndex());
    EXPECT_GT(labels[i - 1]->transform().GetSiblingIndex(), labels[i]->transform().GetSiblingIndex());
  }

  // A filtered layer fades its label out over 0.3 s.
  Game::FilterPanel::HideCaption("Domy");
  Frames(1);
  // Visible turns false as soon as the filter applies, while the object stays active until its
  // fade has ended; the two must not be taken for the same state.
  EXPECT_FALSE(Label("Dům")->Visible());
  EXPECT_TRUE(Label("Dům")->gameObject().ActiveSelf());
  Frames(9);
  // The fade lasts 18 frames. Halfway through, OutCubic has removed 0.875 of the alpha and 0.125
  // remains.
  EXPECT_NEAR(Alpha(Label("Dům")), 0.125f, 0.03f);
  EXPECT_TRUE(Label("Dům")->gameObject().ActiveSelf());
  Frames(11);
  EXPECT_FALSE(Label("Dům")->gameObject().ActiveSelf());
  // Lifts the filter again; otherwise the check of "Dům" below would hold merely because its layer
  // is still hidden.
  Game::FilterPanel::ShowCaption("Domy");

  // Turned round, every point is behind the camera: the labels vanish at once.
  orbit->Init({0, 0, -100}, {0, 10, -50}, 0, 0, 10, 180, 50);
  Frames(1);
  for (const char* title : {"Věž", "Hra", "Výjimka", "Dům"}) {
    EXPECT_FALSE(Label(title)->Visible()) << title;
    EXPECT_FALSE(Label(title)->gameObject().ActiveSelf()) << title;
  }
}

TEST_F(SceneCameraTest, TappingALabelOfADescriptionOnlySetupDoesNotFly) {
  Start();
  WaitForLabels();
  // The flag is read when the label is tapped, so setting it after the labels exist is enough.
  Setup("Vez")->showDescriptionOnly = true;
  Click(Label("Věž"));
  EXPECT_FALSE(control->Flying());
  EXPECT_EQ(control->CurrentCameraSetup(), Setup("Prehled"));
  Click(Label("Výjimka"));  // no setup: nothing
  EXPECT_FALSE(control->Flying());
}

TEST_F(SceneCameraTest, OnAPhoneTheMainViewZoomsOutFiveTimesFarther) {
  Engine::PlatformConfig phone;
  phone.kind = Engine::RuntimePlatform::Android;
  phone.screenWidth = 1080;
  phone.screenHeight = 1920;
  phone.dpi = 480;
  phone.androidMetrics.densityDpi = 480;
  // Passing 5 instead of the default 20 makes the factor visible: the authored zoomOut of 5
  // becomes 25, and the upper limit about 51 + 25 = 76.
  Start(5, phone);
  const float d = std::sqrt(100.0f + 2500.0f);
  ASSERT_TRUE(orbit->DistanceLimit().has_value());
  EXPECT_NEAR(orbit->DistanceLimit()->Max(), d + 25, 1e-3f);
  // The factor applies to zooming out only; zoomIn keeps its authored 10.
  EXPECT_NEAR(orbit->DistanceLimit()->Min(), d - 10, 1e-3f);
}

TEST(SceneCameraNames, GameNamesSplitIntoSceneAndParameterAndTitlesBecomeAddresses) {
  const struct {
    const char* gameName;
    const char* scene;
    const char* parameter;
  } games[] = {
      {"GameZivur", "GameZivur", ""},
      {"PuzzleGame:Parni turbina", "PuzzleGame", "Parni turbina"},
      {"a::b", "a", "b"},
      {"a:b:c", "a:b:c", ""},
      {":a", ":a", ""},
      {"", "", ""},
  };
  // A name is split only when the colons leave exactly two parts that are not empty. "a::b"
  // therefore gives "a" and "b", while "a:b:c" with three parts and ":a" with one are kept whole
  // as the scene name, colons included.
  for (const auto& g : games) {
    const auto [scene, parameter] = SceneCameraControl::SplitGameName(g.gameName);
    EXPECT_EQ(scene, g.scene) << g.gameName;
    EXPECT_EQ(parameter, g.parameter) << g.gameName;
  }
  // Accents are dropped, letters lowered and spaces turned into hyphens, but the spaces around a
  // slash vanish, so the result has "elektrarna/turbina" without stray hyphens.
  EXPECT_EQ(SceneCameraControl::CanonizeUrl("Vodní elektrárna / Turbína"), "vodni-elektrarna/turbina");
  EXPECT_EQ(SceneCameraControl::CanonizeUrl("Přečerpávací ŽĎÁR Ťuk Ňů"), "precerpavaci-zdar-tuk-nu");
}

}  // namespace
