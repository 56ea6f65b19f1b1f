/*
 * Feeds made-up SDL events to a real window and checks what the world, its input state and its UI
 * make of them. Events wait in SDL's queue until Frame lets the host take them in and then runs
 * one world frame, so a test pushes first, calls Frame and then looks. SDL counts y from the top
 * of the window and the engine from the bottom, which is why expected positions are flipped. The
 * cursor test also calls EndFrame and reads the screen back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "platform/backends/sdl/DesktopFrameHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/render/Cursor.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

using namespace Engine;

namespace {

// Keeps the focus changes in order of arrival, so a test can see both their number and their
// sequence.
class FocusRecorder : public Component {
 public:
  std::vector<bool> changes;
  void OnApplicationFocus(bool focused) override { changes.push_back(focused); }
};

class SdlWindowTest : public TestSupport::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    host = std::make_unique<DesktopFrameHost>(*window, *renderer, options);
    // Opening the window queues events of its own, such as a gained focus, which would mix with
    // those a test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    // The host was built on the fixture's window and renderer, so it goes before the base class
    // tears down.
    host.reset();
    DesktopTest::TearDown();
  }

  // The window's events reach the world, then a frame runs.
  bool Frame() {
    // The host comes first so that the components see the new input in this same frame. The result
    // turns false once the window is asked to close.
    const bool open = host->BeginFrame(*world);
    Frames(1);
    return open;
  }
  // SDL copies the event into its queue, so a local one will do. It returns 1 when the event was
  // added, 0 when it was filtered out and a negative number on an error. A failed assertion leaves
  // just this helper, not the calling test.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->Handle());
    e.window.event = static_cast<Uint8>(id);
    Push(e);
  }
  // A mouse event at window coordinates (y from the top).
  void PushMouse(Uint32 type, int x, int y) {
    // SDL_Event is a union: motion and button share the same memory, so just the member that fits
    // the type is filled in.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window->Handle());
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(window->Handle());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    // Finger positions are fractions of the window from 0 to 1, with y from the top, unlike the
    // mouse's pixels.
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1;
    Push(e);
  }

  // An event system and a canvas with an image from the window's bottom left corner to
  // `anchorMax` (a fraction of the window).
  static GameObject* ImageOnCanvas(const std::string& name, Vector2 anchorMax) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    auto* object = GameObject::CreateWith<RectTransform>(name, &canvas->transform());
    auto* rect = static_cast<RectTransform*>(&object->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax(anchorMax);
    // With the corners tied to the anchors, a size delta of zero makes the rectangle exactly the
    // anchored area: 0.5, 1 is the left 80 of 160 columns at full height.
    rect->SetSizeDelta({0, 0});
    object->AddComponent<Image>();
    return object;
  }

  // Declared before the host, so it is destroyed after it.
  RunnerOptions options;
  std::unique_ptr<DesktopFrameHost> host;
};

TEST_F(SdlWindowTest, TheWindowSizeIsTheScreenSizeAndFollowsResizes) {
  ASSERT_TRUE(Frame());
  EXPECT_EQ(Display::Width(), kWidth);
  EXPECT_EQ(Display::Height(), kHeight);
  EXPECT_FLOAT_EQ(window->Dpi(), 96.0f);  // the offscreen display does not know its density
  SDL_SetWindowSize(window->Handle(), 200, 150);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(Display::Width(), 200);
  EXPECT_EQ(Display::Height(), 150);
  // Full screen on request.
  Display::SetFullScreen(true);
  ASSERT_TRUE(Frame());
  EXPECT_NE(SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  Display::SetFullScreen(false);
  ASSERT_TRUE(Frame());
  // The desktop full-screen flag includes this bit, so a clear bit rules out both kinds of full
  // screen.
  EXPECT_EQ(SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(SdlWindowTest, FocusChangesReachComponentsAndClosingEndsTheRun) {
  auto* recorder = GameObject::Create("Recorder")->AddComponent<FocusRecorder>();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(Frame());
  // Both changes fall into one frame and must arrive separately, not merged into the final state.
  EXPECT_EQ(recorder->changes, (std::vector<bool>{false, true}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(host->BeginFrame(*world));
}

TEST_F(SdlWindowTest, MouseButtonsPointerWheelAndKeys) {
  PushMouse(SDL_MOUSEMOTION, 30, 20);
  PushMouse(SDL_MOUSEBUTTONDOWN, 30, 20);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  // Real wheel events carry both the whole and the precise amount, so both are set alike.
  wheel.wheel.preciseY = 2;
  Push(wheel);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Row 20 from the top of 120 is row 120 - 1 - 20 = 99 from the bottom.
  EXPECT_EQ(Input::MousePosition(), Vector2(30, kHeight - 1 - 20));  // y from the bottom
  // Two notches at 0.1 each. The next frame has no wheel event and must read zero again.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));  // the back key
  EXPECT_FALSE(Input::KeyboardVisible());
  PushMouse(SDL_MOUSEBUTTONUP, 30, 20);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(SdlWindowTest, FingersBecomeTouchesWithSmallIdsAndPhases) {
  PushFinger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f);
  ASSERT_TRUE(Frame());
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // 0.25 x 160 = 40 and 0.5 x 120 = 60. For the second finger, y is (1 - 0.25) x 120 = 90.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 60));
  PushFinger(SDL_FINGERDOWN, 9002, 0.75f, 0.25f);
  PushFinger(SDL_FINGERMOTION, 7001, 0.5f, 0.5f);
  ASSERT_TRUE(Frame());
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40, 0));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(120, 90));  // y from the bottom
  PushFinger(SDL_FINGERUP, 7001, 0.5f, 0.5f);
  ASSERT_TRUE(Frame());
  // A lifted finger is still listed for the frame in which it ends, and leaves the list after
  // that.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // A freed id is given to the next finger.
  PushFinger(SDL_FINGERDOWN, 5003, 0.1f, 0.1f);
  ASSERT_TRUE(Frame());
  ASSERT_EQ(Input::TouchCount(), 2);
  // The index in the list is not the finger's id: the older finger with id 1 has moved to index 0,
  // and the newcomer at index 1 gets the freed id 0.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(SdlWindowTest, AClickReachesTheButtonUnderIt) {
  GameObject* object = ImageOnCanvas("Button", {0.5f, 1});
  int clicks = 0;
  object->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  ASSERT_TRUE(Frame());

  // Press and release go into separate frames, as with a real click, and the pointer is moved
  // there first.
  const auto click = [&](int x, int y) {
    PushMouse(SDL_MOUSEMOTION, x, y);
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    ASSERT_TRUE(Frame());
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
    ASSERT_TRUE(Frame());
  };
  click(40, 30);  // on the button (the left half)
  EXPECT_EQ(clicks, 1);
  click(120, 30);  // beside it
  EXPECT_EQ(clicks, 1);
}

// SDL's text input runs only while a field has the focus: composed characters arrive whole
// (SDL_TEXTINPUT), Backspace takes one character however many bytes it has.
TEST_F(SdlWindowTest, TypedTextReachesTheFocusedFieldWholeCharactersAtATime) {
  GameObject* object = ImageOnCanvas("Name", {1, 1});
  auto* field = object->AddComponent<InputField>();
  const auto type = [&](const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window->Handle());
    // The event's text buffer is fixed and a longer string would be cut. The longest piece here
    // has 13 characters in 19 bytes and fits.
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    // Push would fail the test when SDL does not take the event, and that is an expected outcome
    // here.
    SDL_PushEvent(&e);  // refused while text input is off
  };
  const auto key = [&](Uint32 kind, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = kind;
    e.key.keysym.sym = sym;
    Push(e);
  };
  ASSERT_TRUE(Frame());
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
  type("x");
  ASSERT_TRUE(Frame());
  EXPECT_EQ(field->GetText(), "");

  PushMouse(SDL_MOUSEBUTTONDOWN, 40, 30);
  PushMouse(SDL_MOUSEBUTTONUP, 40, 30);
  ASSERT_TRUE(Frame());
  ASSERT_TRUE(field->IsFocused());
  // The field gains the focus in the world's part of a frame, after the host's part has run, so
  // the host can react in the next frame at the earliest. The same holds for losing it below.
  ASSERT_TRUE(Frame());
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE);
  for (const char* piece : {"P", "ř", "í", "liš ", "žluťoučký kůň"}) type(piece);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(field->GetText(), "Příliš žluťoučký kůň");
  // Two presses remove two letters of two bytes each. The key is released in between so that each
  // counts as a new press.
  for (int i = 0; i < 2; ++i) {
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    ASSERT_TRUE(Frame());
    key(SDL_KEYUP, SDLK_BACKSPACE);
    ASSERT_TRUE(Frame());
  }
  EXPECT_EQ(field->GetText(), "Příliš žluťoučký k");
  key(SDL_KEYDOWN, SDLK_RETURN);
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(field->IsFocused());
  ASSERT_TRUE(Frame());
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
}

TEST_F(SdlWindowTest, ASoftwareCursorIsDrawnAtThePointerInPlaceOfTheSystemOne) {
  options.screenshotFile = "kept";  // the frame stays in the back buffer to be read
  auto picture = std::make_shared<Texture2D>();
  std::vector<unsigned char> rgba(4 * 4 * 4, 255);  // 4 x 4 red
  // Clearing green and blue in each group of four bytes leaves opaque red.
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i + 1] = rgba[i + 2] = 0;
  ASSERT_TRUE(picture->LoadImage(TestSupport::Png(4, 4, rgba)));
  Cursor::SetCursor(picture, Vector2(1, 1), CursorMode::ForceSoftware);
  PushMouse(SDL_MOUSEMOTION, 50, 70);  // pixel (50, 49) from the bottom
  ASSERT_TRUE(Frame());
  // Frame stops short of the end of the host's frame, so the test finishes it before reading the
  // screen. Pixel looks at the stored copy, which has to be refreshed each time.
  host->EndFrame(*world);
  pixels = renderer->ReadScreen(kWidth, kHeight);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  const Color32 cursorRed{255, 0, 0, 255};
  EXPECT_EQ(Pixel(50, 49), cursorRed);  // the hotspot
  EXPECT_EQ(Pixel(49, 50), cursorRed);  // the top-left corner
  // The hotspot is one pixel in from the left and the top, so with the pointer at (50, 49) the
  // picture covers columns 49 to 52 and rows 50 down to 47. This is its bottom-right corner; the
  // next two probes lie one pixel outside.
  EXPECT_EQ(Pixel(52, 47), cursorRed);
  EXPECT_NE(Pixel(53, 47), cursorRed);
  EXPECT_NE(Pixel(49, 46), cursorRed);

  Cursor::SetCursor(nullptr, Vector2(0, 0), CursorMode::Auto);
  ASSERT_TRUE(Frame());
  host->EndFrame(*world);
  pixels = renderer->ReadScreen(kWidth, kHeight);
  // The query reports the system cursor's state without changing it. Removing the picture must
  // bring that cursor back and leave no red behind.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_NE(Pixel(50, 49), cursorRed);
}

}  // namespace
