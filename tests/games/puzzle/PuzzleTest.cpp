// The assembly puzzle inside the real application, from its scene, templates and models,
// driven by real frames of pointer, touch and key input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppContent.h"
#include "games/puzzle/ComponentManager.h"
#include "games/puzzle/ModelComponent.h"
#include "games/puzzle/ModelComponentDetail.h"
#include "games/puzzle/PuzzleApplication.h"
#include "games/puzzle/PuzzleModel.h"
#include "games/puzzle/camera/CameraTarget.h"
#include "games/puzzle/camera/MainCameraController.h"
#include "games/puzzle/camera/RotationalCameraControl.h"
#include "games/puzzle/ui/ComponentMenu.h"
#include "games/puzzle/ui/ConfirmDialog.h"
#include "games/puzzle/ui/DragAndDrop.h"
#include "games/puzzle/ui/GameUI.h"
#include "games/puzzle/ui/Panels.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/VectorMath.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace PuzzleTests {

using namespace Game::Puzzle;

// Each name serves twice: it is the argument handed to the puzzle scene and the name of the model
// object created from it.
constexpr const char* Turbine = "Parni turbina";
constexpr const char* Transformer = "Transformator";
// Disassembling (2.4 s), orbiting (5 s), then zooming (4 s) while assembling (4.3 s).
constexpr float IntroSeconds = 11.7f;

// The helpers build on one another: Open starts the application and loads the scene, OpenSolving
// also waits for the intro and confirms its text, and PlaceReady drags the part on offer to its
// place. They act through simulated input and whole frames, so the game takes the same path as
// with a player.
class PuzzleTest : public AppTests::AppContentTest {
 protected:
  // Starts the application and opens the puzzle from the first content scene.
  void Open(const std::string& model, const AppTests::Device& device = AppTests::DesktopPc) {
    // Chooses between touches and mouse events in Click, so it has to be set before the first
    // click. Only Android counts as a touch device here.
    touch = device.kind == Engine::RuntimePlatform::Android;
    Start(device);
    // Noted before the puzzle loads, because the tests that leave it expect to arrive back at this
    // scene.
    previousScene = App()->CurrentSceneName();
    App()->LoadScene(Game::App::PuzzleSceneName, true, model);
    Seconds(1);
  }
  // Opens the puzzle and answers the intro text: the first part is offered.
  void OpenSolving(const std::string& model, const AppTests::Device& device = AppTests::DesktopPc) {
    Open(model, device);
    // Open has already let one second pass, which leaves some slack below the sum of the intro's
    // phases. If the dialog never came, SecondsUntil would return 60 and fail the comparison.
    EXPECT_LT(SecondsUntil([] { return Ui()->GetOkDialog()->gameObject().ActiveSelf(); }), IntroSeconds);
    Click(*Ui()->GetOkDialog()->gameObject().transform().Find("OK"));
  }
  // Steps frames until done() holds (at most a minute); the seconds it took.
  float SecondsUntil(const std::function<bool()>& done) {
    int frames = 0;
    // The condition is tested before the first frame, so one that already holds costs 0 seconds.
    // The limit of 3600 frames is one minute at 60 frames per second; reaching it is no failure in
    // itself, only a result of 60.
    while (!done() && frames < 3600) {
      Frames(1);
      ++frames;
    }
    return static_cast<float>(frames) / 60.0f;
  }
  // These accessors look their objects up again on each call, because loading or leaving a scene
  // replaces them.
  static GameUI* Ui() { return GameUI::Instance(); }
  static PuzzleModel* Model() { return ComponentManager::Instance()->Model(); }
  static DragAndDrop* Drag() { return DragAndDrop::Instance(); }
  static RotationalCameraControl* Orbit() { return MainCameraController::Instance()->MainRotationalCameraControl(); }
  static ModelComponent* Part(const std::string& id) { return Model()->GetModelComponentById(id); }

  // Works out the middle of a UI rectangle from its pivot, taking UI positions as screen pixels.
  // With pivot 0, width 100 and scale 2, the middle lies 0.5 * 100 * 2 = 100 pixels to the right
  // of the position; with pivot 0.5 it is the position itself. The horizontal scale serves both
  // axes, so the scale has to be uniform.
  static Engine::Vector2 Centre(Engine::Transform& object) {
    auto* rect = static_cast<Engine::RectTransform*>(&object);
    const Engine::Vector3 p = rect->Position();
    const Engine::Vector2 pivot = rect->Pivot();
    const float scale = rect->LossyScale().x;
    return {p.x + (0.5f - pivot.x) * rect->Width() * scale, p.y + (0.5f - pivot.y) * rect->Height() * scale};
  }
  // A click with the mouse, or a tap on touch devices.
  void Click(Engine::Transform& object) {
    // Computed once, so press and release hit the same point even if the press moves or hides the
    // object.
    const Engine::Vector2 at = Centre(object);
    if (touch) world->input().TouchBegin(0, at);
    else world->input().PointerDown(0, at);
    // Press and release are kept frames apart, so that the interface sees them as two events.
    Frames(2);
    if (touch) world->input().TouchEnd(0, at);
    else world->input().PointerUp(0, at);
    Frames(2);
  }
  static Engine::Vector2 ScreenOf(const Engine::Vector3& point) {
    return Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(point));
  }
  // The menu item that offers the part.
  static ComponentMenuItem* ItemOf(const std::string& id) {
    // Returns null once the part has been placed and its item has gone, which the tests use as a
    // check.
    return Ui()->ComponentMenu()->GetMenuItemOfComponent(*Part(id));
  }
  static ComponentMenuItem* ReadyItem() {
    // An item whose destruction has been requested can still be in the list for a while, so it is
    // passed over here and in LiveItems.
    for (ComponentMenuItem* item : Ui()->ComponentMenu()->ComponentMenuItems())
      if (!item->gameObject().DestroyRequested() && item->ReadyToSolve()) return item;
    return nullptr;
  }
  // An empty string means that no part is on offer, either before the intro is confirmed or after
  // the last part is placed.
  static std::string ReadyId() {
    ComponentMenuItem* item = ReadyItem();
    return item ? item->Projector()->ModelComponentInModel()->Id() : "";
  }
  // Presses the ready item, drags into the view over `frames` frames and releases at `to`.
  void DragReadyTo(Engine::Vector2 to, int frames = 20) {
    ComponentMenuItem* item = ReadyItem();
    ASSERT_NE(item, nullptr);
    const Engine::Vector2 from = Centre(item->transform());
    world->input().PointerDown(0, from);
    // The press gets a frame of its own, so that the drag begins on the item and not somewhere
    // along the way.
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      // Equal steps along a straight line: with 20 frames each covers a twentieth, and the last
      // one, with a factor of 1, arrives at the target.
      world->input().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Frames(1);
    }
    world->input().PointerUp(0, to);
    Frames(2);
  }
  // Drags the ready part onto its own place.
  void PlaceReady() {
    // Read before the drag, since it decides the target: the grab point of the hidden part inside
    // the model, not of the copy being dragged.
    const std::string id = ReadyId();
    ASSERT_FALSE(id.empty());
    DragReadyTo(ScreenOf(Part(id)->ManipulationPosition()));
  }
  static int LiveItems() {
    int n = 0;
    // Adds 1 for each item that is not about to be destroyed.
    for (ComponentMenuItem* item : Ui()->ComponentMenu()->ComponentMenuItems()) n += !item->gameObject().DestroyRequested();
    return n;
  }

  std::string previousScene;
  bool touch = false;
};

TEST_F(PuzzleTest, TheIntroTakesTheModelApartOrbitsZoomsInReassemblesAndShowsTheStartText) {
  // Capturing begins before the application starts, so the scale message and any loading errors
  // are included.
  Engine::LogCapture log;
  Open(Turbine);
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(Model()->gameObject().Name(), Turbine);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
  EXPECT_TRUE(log.Contains("DPI: 96; Platform: desktop; Default Platform DPI: 96; Scale: 1"));
  EXPECT_EQ(Model()->gameObject().Layer(), Engine::Layers::NameToLayer("PuzzleModel"));
  EXPECT_FALSE(Ui()->gameObject().ActiveSelf());
  EXPECT_FALSE(Drag()->gameObject().ActiveSelf());
  MainCameraController* camera = MainCameraController::Instance();
  // Taken while the model is still being disassembled and the camera rests, as the reference for
  // the full turn.
  const float startYaw = Orbit()->horizontalRotation;
  const float startDistance = Orbit()->distance;
  // Disassembling while the camera waits.
  EXPECT_TRUE(Model()->Animator()->Enabled());
  EXPECT_EQ(Model()->Animator()->GetCurrentAnimatorStateInfo().name, "Disassemble");
  EXPECT_FALSE(camera->Moving());
  // The orbit's easing comes into being when the camera starts to turn, which marks the end of the
  // disassembly.
  EXPECT_LT(SecondsUntil([&] { return camera->orbitEasing.has_value(); }), 2.5f);
  EXPECT_FALSE(Model()->Animator()->Enabled());
  ModelComponent* casing = Part("Horni skrin");
  // The casing's place while the model lies in pieces; after the assembly it must be more than 4
  // units away from here.
  const Engine::Vector3 exploded = casing->transform().Position();
  // A full turn backwards in five seconds, without the user's input; the distance stays.
  EXPECT_FALSE(camera->ModelManipulationEnabled());
  // The zoom begins where the orbit ends, so this measures the orbit's length. The tolerance of
  // 0.05 seconds is three frames.
  EXPECT_NEAR(SecondsUntil([&] { return camera->zoomEasing.has_value(); }), 5, 0.05f);
  // The angle is not wrapped, so a full turn backwards shows as exactly 360 degrees less.
  EXPECT_NEAR(Orbit()->horizontalRotation, startYaw - 360, 0.01f);
  EXPECT_NEAR(Orbit()->distance, startDistance, 0.01f);
  // Zooming to the solving distance in four seconds while the parts come together; the intro
  // text follows the assembly.
  EXPECT_TRUE(Model()->Animator()->Enabled());
  SecondsUntil([&] { return Ui()->gameObject().ActiveSelf(); });
  EXPECT_EQ(Model()->Animator()->GetCurrentAnimatorStateInfo().name, "Assembled");
  EXPECT_GT(Engine::Distance(casing->transform().Position(), exploded), 4.0f);
  // The interface appears with the end of the assembly; any camera movement still under way has to
  // finish before the distance is compared.
  SecondsUntil([&] { return !camera->Moving(); });
  EXPECT_NEAR(Orbit()->distance, Model()->solvingCameraDistance, 0.01f);
  EXPECT_TRUE(Ui()->GetOkDialog()->gameObject().ActiveSelf());
  EXPECT_TRUE(Ui()->DialogOverlay()->ActiveSelf());
  EXPECT_EQ(Ui()->GetOkDialog()->Text(), Model()->StartText());
  EXPECT_EQ(Ui()->ComponentName()->Text(), "Parní turbína s generátorem");
  // No part is offered as long as the start text waits for its OK.
  EXPECT_TRUE(ReadyId().empty());
  EXPECT_TRUE(camera->ModelManipulationEnabled());
}

TEST_F(PuzzleTest, SolvingOffersThePartsOneAtATimeInTheModelsOrderWithTheOthersGreyed) {
  OpenSolving(Turbine);
  const std::vector<std::string> order = {"Spodni skrin", "Lozisko predni", "Lozisko zadni", "Hridel",
                                          "Lopatky VT", "Lopatky NT", "Horni skrin", "Spojka",
                                          "Rotor generatoru", "Stator generatoru", "Budic"};
  std::vector<std::string> menu;
  for (ComponentMenuItem* item : Ui()->ComponentMenu()->ComponentMenuItems())
    menu.push_back(item->Projector()->ModelComponentInModel()->Id());
  // Comparing the whole list checks both the order and that Zaklad, solved from the start, has no
  // item.
  EXPECT_EQ(menu, order);
  // The foundation is in place from the start and never offered; every other part is hidden.
  EXPECT_TRUE(Part("Zaklad")->Solved());
  for (const std::string& id : order) EXPECT_FALSE(Part(id)->Solved()) << id;
  EXPECT_TRUE(Drag()->gameObject().ActiveSelf());
  EXPECT_EQ(ReadyId(), "Spodni skrin");
  EXPECT_EQ(Ui()->ComponentName()->Text(), "Spodní díl skříně turbíny");
  for (ComponentMenuItem* item : Ui()->ComponentMenu()->ComponentMenuItems())
    EXPECT_EQ(item->DisabledInMenu(), !item->ReadyToSolve());
  // Each image is rendered by its own camera into a square texture of a third of the diagonal
  // rounded down to a power of two (1509 / 3 = 503 -> 256).
  ComponentMenuItem* first = Ui()->ComponentMenu()->ComponentMenuItems().front();
  ASSERT_TRUE(first->Projector()->Texture());
  EXPECT_EQ(first->Projector()->Texture()->Width(), 256);
  EXPECT_EQ(first->Projector()->Texture()->Depth(), 16);
  EXPECT_EQ(first->Projector()->ProjectorCamera()->TargetTexture(), first->Projector()->Texture());
  // Only the items inside the menu's visible area render (five and a bit of eleven here).
  const auto items = Ui()->ComponentMenu()->ComponentMenuItems();
  EXPECT_TRUE(items.front()->Projector()->ProjectorCamera()->Enabled());
  EXPECT_FALSE(items.back()->Projector()->ProjectorCamera()->Enabled());
  // The images turn with the main camera.
  EXPECT_NEAR(first->Projector()->CameraControl()->horizontalRotation, Orbit()->horizontalRotation, 0.01f);
}

// Drops the same part far from its place and then near it, and the next part just outside the
// limit. Together the two distances, 0.55 and 0.65 units, show that the limit lies between them.
TEST_F(PuzzleTest, APartDroppedNearItsPlaceIsPlacedAndFarAwayReturnsToTheMenu) {
  OpenSolving(Turbine);
  ModelComponent* casing = Part("Spodni skrin");
  // Far away: the copy glides back towards the menu and vanishes, nothing is solved, the same
  // part is still offered.
  const Engine::Vector2 far = ScreenOf(casing->ManipulationPosition()) + Engine::Vector2(0, 250);
  DragReadyTo(far);
  EXPECT_FALSE(Drag()->Dragging());
  EXPECT_FALSE(casing->Solved());
  EXPECT_EQ(ReadyId(), "Spodni skrin");
  // The drag is over, but the copy lives on for its way back, so it has a separate accessor.
  ModelComponent* copy = Drag()->ReturningCopy();
  ASSERT_NE(copy, nullptr);
  const float startX = ScreenOf(copy->ManipulationPosition()).x;
  Frames(10);
  // The menu lies to the right, so after ten frames the copy must have moved more than 100 pixels
  // that way.
  EXPECT_GT(ScreenOf(copy->ManipulationPosition()).x, startX + 100);
  Frames(15);
  EXPECT_EQ(Drag()->ReturningCopy(), nullptr);
  // The model's own parts plus one copy for each of the eleven menu items; one more would be a
  // dragged copy left behind.
  EXPECT_EQ(Engine::FindObjectsOfType<ModelComponent>().size(), Model()->ModelComponents().size() + 11);
  EXPECT_TRUE(MainCameraController::Instance()->ModelManipulationEnabled());
  // Near its place (0.55 units off along the camera's right): placed, its text shown, the next offered.
  const Engine::Vector3 off = casing->ManipulationPosition() + Engine::Camera::Main()->transform().Right() * 0.55f;
  DragReadyTo(ScreenOf(off));
  EXPECT_TRUE(casing->Solved());
  EXPECT_EQ(Drag()->DraggedModelComponent(), nullptr);
  EXPECT_EQ(ItemOf("Spodni skrin"), nullptr);
  EXPECT_EQ(ReadyId(), "Lozisko predni");
  EXPECT_TRUE(Ui()->ComponentDescription()->gameObject().ActiveSelf());
  EXPECT_EQ(Ui()->ComponentDescription()->Text(), casing->Description());
  // 0.65 units off is too far.
  ModelComponent* bearing = Part("Lozisko predni");
  DragReadyTo(ScreenOf(bearing->ManipulationPosition() + Engine::Camera::Main()->transform().Right() * 0.65f));
  EXPECT_FALSE(bearing->Solved());
  EXPECT_EQ(ReadyId(), "Lozisko predni");
}

TEST_F(PuzzleTest, DraggingOverAPartnersPlaceSwapsToThePartnerAndPlacesBothTogether) {
  OpenSolving(Turbine);
  // The casing comes first in the order, so it has to be placed before the bearings are offered.
  PlaceReady();
  ASSERT_EQ(ReadyId(), "Lozisko predni");
  const int items = LiveItems();
  ModelComponent* front = Part("Lozisko predni");
  ModelComponent* rear = Part("Lozisko zadni");
  // The front bearing is dropped on the rear one's place. A plain distance check would refuse it,
  // so the drag has to change over to the partner.
  DragReadyTo(ScreenOf(rear->ManipulationPosition()));
  EXPECT_TRUE(front->Solved());
  EXPECT_TRUE(rear->Solved());
  EXPECT_EQ(ItemOf("Lozisko predni"), nullptr);
  EXPECT_EQ(ItemOf("Lozisko zadni"), nullptr);
  // One drag uses up two items, and the offer moves on past both bearings to the shaft.
  EXPECT_EQ(LiveItems(), items - 2);
  EXPECT_EQ(ReadyId(), "Hridel");
}

TEST_F(PuzzleTest, APressOnAGreyedItemDraggedIntoTheViewNeitherDragsNorTurnsTheCamera) {
  OpenSolving(Turbine);
  ComponentMenuItem* greyed = ItemOf("Hridel");
  // The test means something only if the item is not the one on offer.
  ASSERT_FALSE(greyed->ReadyToSolve());
  const float yaw = Orbit()->horizontalRotation;
  const Engine::Vector2 from = Centre(greyed->transform());
  world->input().PointerDown(0, from);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    world->input().PointerMove(from + (Engine::Vector2(400, 400) - from) * (i / 10.0f));
    Frames(1);
  }
  EXPECT_FALSE(Drag()->Dragging());
  // An exact comparison: the press belongs to the menu even after it has left it, so the camera
  // must not turn at all.
  EXPECT_EQ(Orbit()->horizontalRotation, yaw);
  world->input().PointerUp(0, {400, 400});
  Frames(1);
  // A press in the view turns it.
  world->input().PointerDown(0, {400, 400});
  Frames(1);
  world->input().PointerMove({500, 400});
  Frames(1);
  // The drag of 100 pixels is a little over an inch at 96 dpi. At thirty degrees per inch that
  // makes about 31 degrees, well above the 10 asked for.
  EXPECT_GT(Orbit()->horizontalRotation, yaw + 10);
  world->input().PointerUp(0, {500, 400});
  Frames(1);
}

TEST_F(PuzzleTest, ASecondFingerDuringADragCancelsIt) {
  OpenSolving(Turbine, AppTests::Tablet);
  ComponentMenuItem* item = ReadyItem();
  ASSERT_NE(item, nullptr);
  const Engine::Vector2 from = Centre(item->transform());
  // The first finger ends exactly on the part's own place, where lifting it would normally solve
  // the part. That it stays unsolved is therefore due to the second finger.
  const Engine::Vector2 to = ScreenOf(Part("Spodni skrin")->ManipulationPosition());
  world->input().TouchBegin(0, from);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    world->input().TouchMove(0, from + (to - from) * (i / 10.0f));
    Frames(1);
  }
  // Makes sure that a drag is under way, since otherwise the checks after the second touch would
  // pass without proving anything.
  ASSERT_TRUE(Drag()->Dragging());
  world->input().TouchBegin(1, to + Engine::Vector2(100, 0));
  Frames(1);
  EXPECT_FALSE(Drag()->Dragging());
  EXPECT_EQ(Drag()->DraggedModelComponent(), nullptr);
  world->input().TouchEnd(1, to + Engine::Vector2(100, 0));
  world->input().TouchEnd(0, to);
  Frames(2);
  EXPECT_FALSE(Part("Spodni skrin")->Solved());
  EXPECT_EQ(ReadyId(), "Spodni skrin");
}

TEST_F(PuzzleTest, CompletingTheModelRunsTheOutroAndThenDetailsAndTheToggleWork) {
  OpenSolving(Turbine);
  // Eleven parts are offered and the two bearings go together, so 20 rounds are more than enough.
  // The guard ends the loop if a part is refused again and again.
  for (int guard = 0; guard < 20 && !ReadyId().empty(); ++guard) PlaceReady();
  EXPECT_TRUE(Model()->Solved());
  EXPECT_FALSE(Drag()->gameObject().ActiveSelf());
  EXPECT_FALSE(Ui()->ComponentMenu()->gameObject().ActiveSelf());
  // The menu's items render through cameras of their own; with the menu gone, only the main camera
  // may still be on.
  for (auto* camera : Engine::FindObjectsOfType<Engine::Camera>())
    EXPECT_TRUE(camera == Engine::Camera::Main() || !camera->Enabled());
  EXPECT_FALSE(MainCameraController::Instance()->ModelManipulationEnabled());
  Seconds(5.2f);
  // After the outro the camera stands at the overview distance, no longer at the one used for
  // solving.
  EXPECT_NEAR(Orbit()->distance, Model()->overviewCameraDistance, 0.01f);
  EXPECT_TRUE(Ui()->AssembleToggle()->gameObject().ActiveSelf());
  EXPECT_EQ(Ui()->ComponentName()->Text(), Model()->DisplayName());
  EXPECT_TRUE(Ui()->GetOkDialog()->gameObject().ActiveSelf());
  EXPECT_EQ(Ui()->GetOkDialog()->Text(), Model()->FinishText());
  EXPECT_TRUE(MainCameraController::Instance()->ModelManipulationEnabled());
  Click(*Ui()->GetOkDialog()->gameObject().transform().Find("OK"));
  EXPECT_FALSE(Ui()->GetOkDialog()->gameObject().ActiveSelf());

  // A press and release with 5 pixels of travel on a detail is not a click; with 4 it is.
  auto* stator = Part("Stator generatoru")->GetComponent<ModelComponentDetail>();
  ASSERT_NE(stator, nullptr);
  Seconds(1);
  // Aims one unit above the stator's origin, so that the ray meets its body.
  const Engine::Vector2 at = ScreenOf(stator->transform().Position() + Engine::Vector3(0, 1.0f, 0));
  // Press, movement and release each get a frame, so the travel is seen before the release decides
  // whether it was a click.
  auto press = [&](Engine::Vector2 travel) {
    world->input().PointerDown(0, at);
    Frames(1);
    world->input().PointerMove(at + travel);
    Frames(1);
    world->input().PointerUp(0, at + travel);
    Frames(1);
  };
  press({5, 0});
  EXPECT_FALSE(MainCameraController::Instance()->ZoomedToDetail());
  press({4, 0});
  ASSERT_TRUE(MainCameraController::Instance()->ZoomedToDetail());
  EXPECT_EQ(MainCameraController::Instance()->CurrentDetail(), stator);
  EXPECT_EQ(Ui()->ComponentName()->Text(), "Stator generátoru");
  EXPECT_FALSE(Ui()->AssembleToggle()->gameObject().ActiveSelf());
  // The upper casing covers the stator, so it is hidden while the detail is shown and comes back
  // with the overview.
  EXPECT_FALSE(Part("Horni skrin")->gameObject().GetComponentInChildren<Engine::Renderer>(true)->Enabled());
  Seconds(1.5f);
  // When the flight is over, the camera stands on the marker that belongs to the detail's camera
  // target.
  EXPECT_NEAR(Engine::Distance(Orbit()->transform().Position(),
                               stator->CameraTarget()->cameraPosition->Position()),
              0, 0.05f);
  // Back from a detail goes straight to the overview, without a dialog.
  Ui()->BackButtonHandler();
  EXPECT_FALSE(MainCameraController::Instance()->ZoomedToDetail());
  EXPECT_FALSE(Ui()->GetConfirmDialog()->gameObject().ActiveSelf());
  EXPECT_TRUE(Part("Horni skrin")->gameObject().GetComponentInChildren<Engine::Renderer>(true)->Enabled());
  EXPECT_TRUE(Ui()->AssembleToggle()->gameObject().ActiveSelf());
  EXPECT_FALSE(Ui()->ComponentName()->gameObject().ActiveSelf());

  // The toggle takes the model apart and puts it together; each hook fires once.
  ModelComponent* casing = Part("Horni skrin");
  const Engine::Vector3 place = casing->transform().Position();
  Engine::Toggle* toggle = Ui()->AssembleToggle();
  // The toggle flips at once but stays locked while the animation runs, so a second click cannot
  // start the opposite one halfway.
  Click(toggle->transform());
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(toggle->Interactable());
  EXPECT_TRUE(Model()->Animator()->Enabled());
  // Longer than the 2.4 seconds of the disassembly; the 4.5 seconds further down likewise exceed
  // the 4.3 of the assembly.
  Seconds(3);
  EXPECT_TRUE(toggle->Interactable());
  EXPECT_FALSE(Model()->Animator()->Enabled());
  EXPECT_GT(Engine::Distance(casing->transform().Position(), place), 4.0f);
  EXPECT_EQ(Model()->Animator()->GetCurrentAnimatorStateInfo().name, "Disassembled");
  Click(toggle->transform());
  EXPECT_TRUE(toggle->IsOn());
  Seconds(4.5f);
  EXPECT_TRUE(toggle->Interactable());
  EXPECT_EQ(Model()->Animator()->GetCurrentAnimatorStateInfo().name, "Assembled");
  EXPECT_NEAR(Engine::Distance(casing->transform().Position(), place), 0, 1e-4f);
  // Each completion hook calls its callback once per animation.
  int disassembled = 0, assembled = 0;
  // The assembly starts from inside the callback of the disassembly, so it also shows that a new
  // animation may be requested there. Together they take 2.4 + 4.3 = 6.7 seconds, within the 8
  // that follow.
  Model()->Disassemble([&] {
    ++disassembled;
    Model()->Assemble([&] { ++assembled; });
  });
  Seconds(8);
  EXPECT_EQ(disassembled, 1);
  EXPECT_EQ(assembled, 1);
  EXPECT_FALSE(Model()->Animator()->Enabled());
  // Solved: Back leaves at once.
  const std::size_t history = App()->ScenesHistory().size();
  world->input().KeyPress(Engine::KeyCode::Escape);
  Seconds(2);
  EXPECT_EQ(App()->CurrentSceneName(), previousScene);
  EXPECT_EQ(App()->ScenesHistory().size(), history - 1);
}

TEST_F(PuzzleTest, EscapeAsksForConfirmationAndAnoLeavesThroughTheShellsBackOnce) {
  OpenSolving(Turbine);
  const std::size_t history = App()->ScenesHistory().size();
  world->input().KeyPress(Engine::KeyCode::Escape);
  Frames(2);
  ConfirmDialog* confirm = Ui()->GetConfirmDialog();
  ASSERT_TRUE(confirm->gameObject().ActiveSelf());
  EXPECT_EQ(confirm->Text(), "Ukončit skládání a vrátit se do nabídky?");
  EXPECT_EQ(App()->CurrentSceneName(), Game::App::PuzzleSceneName);
  Click(*confirm->gameObject().transform().Find("Ne"));
  EXPECT_FALSE(confirm->gameObject().ActiveSelf());
  EXPECT_FALSE(Ui()->DialogOverlay()->ActiveSelf());
  // Time for a delayed scene change to show itself: after Ne the puzzle must stay open.
  Seconds(1);
  EXPECT_EQ(App()->CurrentSceneName(), Game::App::PuzzleSceneName);
  world->input().KeyPress(Engine::KeyCode::Escape);
  Frames(2);
  ASSERT_TRUE(confirm->gameObject().ActiveSelf());
  Click(*confirm->gameObject().transform().Find("Ano"));
  Seconds(2);
  EXPECT_EQ(App()->CurrentSceneName(), previousScene);
  // Exactly one entry less: Escape and the confirmation together must cause a single step back,
  // and the application must not quit.
  EXPECT_EQ(App()->ScenesHistory().size(), history - 1);
  EXPECT_FALSE(world->QuitRequested());
  // The puzzle bars the upright positions while it runs, as the phone test shows, so leaving it
  // has to allow them again.
  EXPECT_EQ(Engine::Display::Orientation(), Engine::ScreenOrientation::AutoRotation);
  EXPECT_TRUE(Engine::Display::Autorotate(Engine::ScreenOrientation::Portrait));
}

// The failure shows up only once the scene is running, so the puzzle scene is entered first and
// then left again by itself.
TEST_F(PuzzleTest, AModelNameWithoutATemplateLogsTheErrorAndGoesBack) {
  Engine::LogCapture log;
  Open("Neznamy stroj");
  EXPECT_TRUE(log.Contains("Nenalezena sablona modelu \"Neznamy stroj\". Zkontroluj objekt PuzzleApplication."));
  EXPECT_EQ(Engine::FindObjectOfType<PuzzleModel>(), nullptr);
  // The way back is a scene change of its own and needs time to finish.
  Seconds(1);
  EXPECT_EQ(App()->CurrentSceneName(), previousScene);
}

TEST_F(PuzzleTest, TheTransformerOpensAndOffersItsCoreFirst) {
  Engine::LogCapture log;
  OpenSolving(Transformer);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
  EXPECT_EQ(Model()->gameObject().Name(), Transformer);
  EXPECT_EQ(ReadyId(), "Jadro");
  PlaceReady();
  EXPECT_TRUE(Part("Jadro")->Solved());
  EXPECT_EQ(ReadyId(), "Vinuti");
}

// A tablet's size in pixels, its density and the canvas scale expected for it. The first case has
// a diagonal of 2240 pixels, which at 320 dpi is 7 inches.
struct ScaleCase {
  int width, height;
  float dpi;
  float scale;
};

TEST_F(PuzzleTest, TheCanvasScaleFollowsTheDensityAndTheTabletsDiagonal) {
  // 7 inches at 320 dpi: 2 x 0.8; 8.5 inches: 2 x 0.9; 10 inches: 2.
  for (const ScaleCase& c : {ScaleCase{1792, 1344, 320, 1.6f}, ScaleCase{2176, 1632, 320, 1.8f},
                             ScaleCase{2560, 1920, 320, 2.0f}}) {
    // Adds the width to each failure message, which tells the cases apart.
    SCOPED_TRACE(c.width);
    Open(Turbine, AppTests::Device{Engine::RuntimePlatform::Android, c.width, c.height, c.dpi});
    EXPECT_NEAR(PuzzleApplication::Instance()->CanvasScale(), c.scale, 1e-5f);
    EXPECT_NEAR(PuzzleApplication::Instance()->canvas->ScaleFactor(), c.scale, 1e-5f);
  }
}

TEST_F(PuzzleTest, APhoneHeldUprightTurnsToLandscapeThenRotatesBetweenTheLandscapes) {
  // Not done through Open, because the phone has to be upright before the puzzle loads and the
  // frames after that are watched one by one.
  Start(AppTests::Phone);
  Engine::Display::SetOrientation(Engine::ScreenOrientation::Portrait);
  App()->LoadScene(Game::App::PuzzleSceneName, true, Turbine);
  Engine::ScreenOrientation seen = Engine::ScreenOrientation::Portrait;
  // The fixed landscape position lasts only briefly before automatic rotation takes over, so the
  // orientation is read after each frame. The limit of 120 frames ends the wait if it never
  // changes.
  for (int i = 0; i < 120 && seen == Engine::ScreenOrientation::Portrait; ++i) {
    Frames(1);
    seen = Engine::Display::Orientation();
  }
  EXPECT_EQ(seen, Engine::ScreenOrientation::LandscapeLeft);
  Frames(1);
  // Rotation is automatic again one frame later, but with both upright positions barred, so the
  // phone can turn only between the two landscapes.
  EXPECT_EQ(Engine::Display::Orientation(), Engine::ScreenOrientation::AutoRotation);
  EXPECT_FALSE(Engine::Display::Autorotate(Engine::ScreenOrientation::Portrait));
  EXPECT_FALSE(Engine::Display::Autorotate(Engine::ScreenOrientation::PortraitUpsideDown));
  EXPECT_TRUE(Engine::Display::Autorotate(Engine::ScreenOrientation::LandscapeRight));
}

}  // namespace PuzzleTests
