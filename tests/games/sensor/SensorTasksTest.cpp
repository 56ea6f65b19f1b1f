// The turbine, wind and generator tasks inside the real application, from their scenes and
// templates, driven by real frames of input: microphone samples through the headless
// microphone, pointer drags and shakes, acceleration events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <memory>
#include <vector>

#include "app/AppContent.h"
#include "app/Canvas3D.h"
#include "games/sensor/GameCerpadlo.h"
#include "games/sensor/GameContainer.h"
#include "games/sensor/GameGenerator.h"
#include "games/sensor/GameKontejnment.h"
#include "games/sensor/GameScreen.h"
#include "games/sensor/GameSlunce.h"
#include "games/sensor/GameTurbina.h"
#include "games/sensor/GameVitr.h"
#include "games/sensor/MicInput.h"
#include "games/sensor/PumpModel.h"
#include "games/sensor/WindTurbine.h"
#include "platform/backends/null/HeadlessMicrophone.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/services/Microphone.h"
#include "support/MathExpect.h"

namespace SensorTasksTests {

// Plays six sensor tasks through simulated input and checks their state, texts and panels. Open
// installs the microphone backend, starts the application on the chosen device, loads the task's
// scene and hands back the game, so it comes before any input. Recording begins while the scene
// opens, which uses up about a second of the samples before the first click; the timings in the
// tests count on that. Press, MoveTo and Release become finger or mouse events depending on the
// touch flag. The level reader, the wind turbine and the generator panel are also tested without
// the application, against exact numbers.
constexpr int Rate = 44100;

// Samples of `seconds` alternating between +amplitude and -amplitude.
std::vector<float> Tone(float seconds, float amplitude) {
  std::vector<float> s(static_cast<std::size_t>(seconds * Rate));
  // The alternating sign gives each sample the same square, so the measured level is the amplitude
  // squared wherever the window lies: 0.6 gives the 0.36 expected in the turbine test, and 0.3
  // gives 0.09.
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = (i % 2 == 0) ? amplitude : -amplitude;
  return s;
}
std::vector<float> operator+(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Adds microphone and pointer helpers to the application fixture. Frame counts in the tests assume
// 60 frames a second, so Seconds(0.5f) is 30 frames.
class SensorTasksTest : public AppTests::AppContentTest {
 protected:
  // The backend is static and would outlive the test, so it is taken out here, before the base
  // class tears the application down.
  void TearDown() override {
    Engine::Microphone::SetBackend(nullptr);
    AppContentTest::TearDown();
  }
  // Opens the task's scene on a desktop whose microphone plays `samples` from each recording's
  // start (no microphone at all without `withMicrophone`).
  template <class Task>
  Task* Open(const std::string& scene, std::vector<float> samples = {}, bool withMicrophone = true,
             const AppTests::Device& device = AppTests::DesktopPc) {
    // Set before the application starts, because the task's MicInput starts recording while the
    // scene opens. A null backend stands for a machine with no microphone; the samples are then
    // ignored.
    Engine::Microphone::SetBackend(withMicrophone ? std::make_unique<Engine::HeadlessMicrophone>(std::move(samples))
                                                  : nullptr);
    Start(device);
    touch = device.kind == Engine::RuntimePlatform::Android;
    App()->LoadScene(scene, true, "");
    Seconds(1);
    // Null when the game screen did not open or holds another kind of game, so callers assert on
    // the result before using it.
    auto* screen = dynamic_cast<Game::GameScreen*>(App()->ScreenManager()->CurrectScreen());
    if (!screen) return nullptr;
    return dynamic_cast<Task*>(screen->gameContainer->GameInstance());
  }
  // The screen point at the centre of an object of the game (the game fills the 1280x800
  // screen at scale 1).
  static Engine::Vector2 Centre(Engine::GameObject& object) {
    auto* rect = static_cast<Engine::RectTransform*>(&object.transform());
    const Engine::Vector3 p = rect->Position();
    // Position is where the pivot lies, so the centre is offset by the pivot's distance from 0.5:
    // with pivot x 0 and width 200 it lies 100 further right.
    const Engine::Vector2 pivot = rect->Pivot();
    return {p.x + (0.5f - pivot.x) * rect->Width(), p.y + (0.5f - pivot.y) * rect->Height()};
  }
  // Each drop place of the pump task sits on the screen over its place on the 3D pump, inside
  // the screen and off the other places.
  static void ExpectDropPlacesOverThePump(const Game::DraggablePart& part, Game::PumpModel& pump, Engine::Vector2 screen) {
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(part.targets.size(), 6u);
    for (const auto& target : part.targets) {
      SCOPED_TRACE(target->gameObject().Name());
      const Engine::Transform* spot = pump.model->transform().Find("Mista/" + target->gameObject().Name());
      ASSERT_NE(spot, nullptr);
      const Engine::Vector3 onScreen = camera->WorldToScreenPoint(spot->Position());
      EXPECT_TRUE(Engine::Testing::VectorNear(Centre(target->gameObject()), Engine::Vector2(onScreen.x, onScreen.y), 0.5f));
      EXPECT_GT(onScreen.x, 0);
      EXPECT_LT(onScreen.x, screen.x);
      EXPECT_GT(onScreen.y, 0);
      EXPECT_LT(onScreen.y, screen.y);
      for (const auto& other : part.targets) {
        if (other == target) continue;
        EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(
            *static_cast<Engine::RectTransform*>(&other->transform()), Centre(target->gameObject())))
            << other->gameObject().Name();
      }
    }
  }
  // The primary button, or the first finger on touch platforms.
  void Press(Engine::Vector2 at) { touch ? world->input().TouchBegin(0, at) : world->input().PointerDown(0, at); }
  void MoveTo(Engine::Vector2 at) { touch ? world->input().TouchMove(0, at) : world->input().PointerMove(at); }
  void Release(Engine::Vector2 at) { touch ? world->input().TouchEnd(0, at) : world->input().PointerUp(0, at); }
  // A click (a tap) at the centre of an object of the game.
  void Click(Engine::GameObject& object) {
    const Engine::Vector2 at = Centre(object);
    Press(at);
    Frames(1);
    Release(at);
    Frames(1);
  }
  // A drag from `from` to `to` over `frames` frames.
  void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
    Press(from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      // Even steps that end on the target. The frame count sets the speed: 192 px over 20 frames
      // is 9.6 px a frame, 300 px over 120 frames just 2.5, a difference the generator task reacts
      // to.
      MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Frames(1);
    }
    Release(to);
    Frames(1);
  }
  // A horizontal drag by `pixels` over `frames` frames, starting at the screen's centre.
  void Drag(float pixels, int frames) { Drag({640, 400}, {640 + pixels, 400}, frames); }

  bool touch = false;
};

TEST_F(SensorTasksTest, EveryTaskOpensFromItsSceneWithoutErrors) {
  for (const char* scene : {"GameTurbina", "GameGenerator", "GameVitr", "GameKontejnment", "GameSlunce", "GameCerpadlo"}) {
    SCOPED_TRACE(scene);
    // Created before Open so that it also catches errors logged while the scene and its template
    // load.
    Engine::LogCapture log;
    auto* game = Open<Game::SensorGame>(scene);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameObject().Name(), scene);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    EXPECT_TRUE(game->startButton->ActiveSelf());
    EXPECT_TRUE(game->instructionsPanel->ActiveSelf());
    EXPECT_FALSE(game->okButton->ActiveSelf());
  }
}

TEST_F(SensorTasksTest, TurbineRunsFromInstructionsThroughBlowingToTheConfirmButtonAndBack) {
  // Two seconds of silence, then a steady blow.
  auto* game = Open<Game::GameTurbina>("GameTurbina", Tone(2, 0) + Tone(10, 0.6f));
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->progressPanel);
  EXPECT_TRUE(game->startButton->ActiveSelf());
  EXPECT_TRUE(game->instructionsPanel->ActiveSelf());
  EXPECT_FALSE(game->okButton->ActiveSelf());
  EXPECT_FALSE(game->progressPanelObject->ActiveSelf());
  EXPECT_FALSE(game->noMicrophoneHint->ActiveSelf());

  Click(*game->startButton);
  EXPECT_TRUE(game->Playing());
  EXPECT_FALSE(game->startButton->ActiveSelf());
  EXPECT_FALSE(game->instructionsPanel->ActiveSelf());
  EXPECT_TRUE(game->progressPanelObject->ActiveSelf());
  EXPECT_EQ(game->progressPanel->Text(), "Foukej do mikrofonu...");
  EXPECT_EQ(game->progressPanel->Title(), "");
  EXPECT_EQ(game->progressPanel->ProgressText(), "0 ot./min.");

  // Silence until the blow begins (the recording started with the game, a second before).
  Seconds(0.5f);
  // Open has used one of the two silent seconds and this wait half of the other, so the level must
  // still be near zero.
  EXPECT_FLOAT_EQ(game->MaxForce(), 0);
  EXPECT_LT(Game::MicInput::MicLoudness(), 0.01f);

  float last = 0;
  int frames = 0;
  while (game->Playing() && frames < 600) {
    Frames(1);
    ++frames;
    EXPECT_GE(game->MaxForce(), last);
    last = game->MaxForce();
    if (game->Playing()) {
      // The panel shows the force scaled to 3000 and rounded down: 0.25 gives 750 ot./min. It is
      // compared only while playing, as finishing the task changes the panel.
      EXPECT_EQ(game->progressPanel->ProgressText(),
                std::to_string(static_cast<int>(std::floor(game->MaxForce() * 3000))) + " ot./min.");
    }
  }
  ASSERT_FALSE(game->Playing());
  EXPECT_NEAR(Game::MicInput::MicLoudness(), 0.36f, 1e-5f);
  // Steps of 0.005 to 0.02 a frame: 50 to 200 frames of blowing after the silence.
  EXPECT_GE(frames, 30 + 50);
  // About 30 silent frames are left when the loop starts. After that the largest step needs 1 /
  // 0.02 = 50 frames and the smallest 1 / 0.005 = 200; one more frame is allowed.
  EXPECT_LE(frames, 30 + 201);
  EXPECT_FLOAT_EQ(game->MaxForce(), 1);
  EXPECT_FLOAT_EQ(game->progressPanel->Value(), 1);
  EXPECT_EQ(game->progressPanel->ProgressText(), "3000 ot./min.");
  EXPECT_EQ(game->progressPanel->Title(),
            "Turbína se otáčí rychlostí 3 000 ot./min. a je přifázována k síti – úkol je splněn.");
  EXPECT_EQ(game->progressPanel->Text(), "");
  EXPECT_TRUE(game->okButton->ActiveSelf());

  // The turbine turns and steams in the scene.
  auto* animation = Engine::FindObjectOfType<Game::TurbinaGameAnimation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_GT(animation->animator->Speed(), 0.8f);
  EXPECT_TRUE(animation->para->ActiveSelf());

  Click(*game->okButton);
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
}

TEST_F(SensorTasksTest, BurstsOfBlowingAdvanceTheTurbineOnlyWhileTheyLast) {
  // Bursts of 0.1 s every 0.5 s after a second of silence; quiet breathing (0.3) never counts.
  std::vector<float> samples = Tone(1, 0);
  // Squared, the bursts reach 0.64 and the breathing 0.09, on either side of the 0.2 limit used
  // below. Forty rounds make 20 seconds, longer than the 600 frames the loop may take.
  for (int i = 0; i < 40; ++i) samples = samples + Tone(0.1f, 0.8f) + Tone(0.4f, 0.3f);
  auto* game = Open<Game::GameTurbina>("GameTurbina", samples);
  ASSERT_NE(game, nullptr);
  Click(*game->startButton);
  int loudFrames = 0, grew = 0, grewQuietly = 0;
  float last = game->MaxForce();
  for (int frame = 0; frame < 600 && game->Playing(); ++frame) {
    Frames(1);
    const bool loud = Game::MicInput::MicLoudness() > 0.2f;
    loudFrames += loud;
    if (game->MaxForce() > last) {
      ++grew;
      grewQuietly += !loud;
    }
    EXPECT_GE(game->MaxForce(), last);
    last = game->MaxForce();
  }
  EXPECT_GT(loudFrames, 0);
  // Equal counts together with no quiet growth mean that the force rises in each loud frame and in
  // no other.
  EXPECT_EQ(grew, loudFrames);
  EXPECT_EQ(grewQuietly, 0);
  EXPECT_FALSE(game->Playing());
}

TEST_F(SensorTasksTest, WithoutMicrophoneTheBlowingTaskSaysSoAndCannotProgress) {
  auto* game = Open<Game::GameTurbina>("GameTurbina", {}, false);
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->noMicrophoneHint->ActiveSelf());
  // The component is there even without a device; it just does not record, so the force stays at 0
  // and the task keeps waiting instead of failing.
  auto* mic = game->gameObject().GetComponent<Game::MicInput>();
  ASSERT_NE(mic, nullptr);
  EXPECT_FALSE(mic->Recording());
  Click(*game->startButton);
  Seconds(3);
  EXPECT_TRUE(game->Playing());
  EXPECT_FLOAT_EQ(game->MaxForce(), 0);
  EXPECT_EQ(game->progressPanel->ProgressText(), "0 ot./min.");
}

// Delivers 100 samples of full scale a frame.
class TrickleMicrophone : public Engine::MicrophoneBackend {
 public:
  std::vector<std::string> Devices() override { return {"Trickle", "Second"}; }
  bool Open(const std::string& device, int) override {
    opened.push_back(device);
    return true;
  }
  void Close() override { ++closes; }
  // Replaces the buffer with 100 new samples on each call, so the amount heard grows in known
  // steps.
  void Capture(std::vector<float>& samples) override { samples.assign(100, 1.0f); }
  std::vector<std::string> opened;
  int closes = 0;
};

TEST_F(SensorTasksTest, TheLevelReaderNeedsAWholeWindowAndFollowsFocus) {
  auto backend = std::make_unique<TrickleMicrophone>();
  // Kept as a raw pointer because ownership moves to Microphone on the next line. It stays valid
  // while the backend is installed, which TearDown ends after the test body.
  TrickleMicrophone* mic = backend.get();
  Engine::Microphone::SetBackend(std::move(backend));
  // A bare world is enough here. The backend has to be set first, as adding MicInput opens the
  // device at once, before any frame has run.
  MakeWorld();
  auto& object = *Engine::GameObject::Create("Mic");
  auto* input = object.AddComponent<Game::MicInput>();
  ASSERT_EQ(mic->opened, std::vector<std::string>{"Trickle"});
  Frames(1);  // 100 samples: shorter than the window and the sample before it
  EXPECT_FLOAT_EQ(input->LevelMax(), 0);
  Frames(1);  // 200
  EXPECT_FLOAT_EQ(input->LevelMax(), 1);
  EXPECT_FLOAT_EQ(Game::MicInput::MicLoudness(), 1);

  world->SetFocus(false);
  Frames(1);
  EXPECT_FALSE(input->Recording());
  // The shared level drops to 0 with the focus, so a game reading it does not go on with the last
  // value.
  EXPECT_FLOAT_EQ(Game::MicInput::MicLoudness(), 0);
  world->SetFocus(true);
  Frames(1);
  EXPECT_TRUE(input->Recording());
  EXPECT_EQ(mic->opened.size(), 2u);
  EXPECT_EQ(mic->opened.back(), "Trickle");

  object.SetActive(false);
  EXPECT_FALSE(input->Recording());
  EXPECT_FALSE(Engine::Microphone::IsRecording(""));
}

TEST_F(SensorTasksTest, WindTaskGivesNoPowerSidewaysAndFullPowerOnlyIntoFullWind) {
  auto* game = Open<Game::GameVitr>("GameVitr", Tone(30, 0.6f));
  ASSERT_NE(game, nullptr);
  Game::WindTurbine* turbine = game->WindTurbine();
  ASSERT_NE(turbine, nullptr);
  ASSERT_NE(game->MicInput(), nullptr);
  EXPECT_EQ(game->vitrProgressPanel->windText->GetText(), "0 m/s");
  EXPECT_EQ(game->vitrProgressPanel->powerText->GetText(), "0 MW");
  EXPECT_FALSE(game->endPanel->ActiveSelf());

  Click(*game->startButton);
  ASSERT_TRUE(game->Playing());
  // Four seconds of blowing: 5 m/s a second, capped at 16; the nacelle still sideways (0°).
  Seconds(4);
  // Four seconds at 5 m/s a second would be 20, so this also shows the cap.
  EXPECT_FLOAT_EQ(game->WindSpeed(), 16);
  EXPECT_FLOAT_EQ(turbine->WindSpeed(), 16);
  EXPECT_EQ(game->vitrProgressPanel->windText->GetText(), "16 m/s");
  EXPECT_FLOAT_EQ(game->vitrProgressPanel->windSlider->Value(), 1);
  EXPECT_FLOAT_EQ(turbine->HeadRotation(), 0);
  EXPECT_FLOAT_EQ(turbine->CurrentPower(), 0);
  EXPECT_EQ(game->vitrProgressPanel->powerText->GetText(), "0 MW");
  auto* particles = Engine::FindObjectOfType<Game::WindParticles>();
  ASSERT_NE(particles, nullptr);
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 5);

  // Two inches to the right at 96 dpi: 90°, facing the wind.
  Drag(192, 20);
  EXPECT_FLOAT_EQ(turbine->HeadRotation(), 90);
  EXPECT_FLOAT_EQ(turbine->SinWave(), 1);
  // The object's own angle differs from HeadRotation: 90 there appears as 270 on the transform.
  EXPECT_NEAR(turbine->head->transform().LocalEulerAngles().y, 270, 1e-3f);
  Seconds(5);
  EXPECT_TRUE(game->Playing());
  // The rotor gathers speed over time, so after five seconds the output lies between the two
  // bounds and the task still runs; reaching 2 MW ends it.
  EXPECT_GT(turbine->CurrentPower(), 0.5f);
  EXPECT_LT(turbine->CurrentPower(), 2);
  ASSERT_TRUE(FramesUntil([&] { return !game->Playing(); }, 30));
  EXPECT_EQ(game->vitrProgressPanel->powerText->GetText(), "2 MW");
  EXPECT_TRUE(game->endPanel->ActiveSelf());
  EXPECT_TRUE(game->okButton->ActiveSelf());
  EXPECT_FALSE(game->progressPanelObject->ActiveSelf());
  // The nacelle is locked now.
  Drag(-192, 20);
  EXPECT_FLOAT_EQ(turbine->HeadRotation(), 90);
  Click(*game->okButton);
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
}

TEST(WindTurbineTest, RotationSpeedFollowsTheCubeOfTheWindAboveFourAndTheNacellesSine) {
  Engine::World world;
  auto& object = *Engine::GameObject::Create("Turbine");
  auto* turbine = object.AddComponent<Game::WindTurbine>();
  // The expected speed is 360 x ((wind - 4) / 12)³ x the sine of the head angle, with the wind
  // capped at 16. At 10 m/s, (6 / 12)³ = 0.125 and 360 x 0.125 = 45. At 30° the sine halves 360 to
  // 180; at 200° it is negative and the result is 0; 80° already counts as facing the wind and
  // gives the full 360.
  struct Case {
    float wind, head, rotation;
  } cases[] = {{10, 90, 45}, {16, 90, 360}, {16, 0, 0}, {4, 90, 0}, {20, 90, 360}, {16, 80, 360}, {16, 30, 180}, {10, 200, 0},
               {16, 75, 347.7333f}};  // 75°: outside the squarely facing window, never 2 MW
  for (const Case& c : cases) {
    turbine->SetWindSpeed(c.wind);
    turbine->SetHeadRotation(c.head);
    EXPECT_NEAR(turbine->CalculateRotationSpeed(), c.rotation, 1e-3f) << c.wind << " m/s at " << c.head;
  }
  // At 10 m/s into the wind the rotor settles at 45°/s, 0.25 MW.
  turbine->SetWindSpeed(10);
  turbine->SetHeadRotation(90);
  // Starting the rotor at its target speed skips the run-up, so one step is enough to read the
  // settled power. Power is proportional to speed: 45 / 360 x 2 MW = 0.25 MW.
  turbine->SetRotationSpeed(45);
  world.Step(1.0f / 60);
  EXPECT_NEAR(turbine->CurrentPower(), 0.25f, 1e-5f);
}

TEST(GeneratorPanelTest, CoilsAreLitWithin30DegreesOfTheMagnetAndDarkFrom120) {
  // Between the two limits the intensity falls in a straight line, 1 - (distance - 30) / 90, with
  // the distance taken the short way round. For the magnet at 350°, blue at 60° is 70° away,
  // giving 1 - 40 / 90, and red at 300° is 50° away, giving 1 - 20 / 90.
  struct Case {
    float angle, blue, green, red;
  } cases[] = {{90, 1, 1 - 60.0f / 90, 0}, {350, 1 - 40.0f / 90, 0, 1 - 20.0f / 90}, {60, 1, 0, 0}, {180, 0, 1, 0}, {0, 1 - 30.0f / 90, 0, 1 - 30.0f / 90}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Game::GeneratorPanel::ComputeIntensity(60, c.angle), c.blue, 1e-5f) << c.angle;
    EXPECT_NEAR(Game::GeneratorPanel::ComputeIntensity(180, c.angle), c.green, 1e-5f) << c.angle;
    EXPECT_NEAR(Game::GeneratorPanel::ComputeIntensity(300, c.angle), c.red, 1e-5f) << c.angle;
  }
}

TEST_F(SensorTasksTest, GeneratorTurnsOnlyWhileShakenAndTheDesktopInstructionsSayHow) {
  auto* game = Open<Game::GameGenerator>("GameGenerator");
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->desktopHint->ActiveSelf());
  EXPECT_FALSE(game->generatorPanel->gameObject().ActiveSelf());
  Click(*game->startButton);
  EXPECT_TRUE(game->generatorPanel->gameObject().ActiveSelf());
  EXPECT_EQ(game->progressPanel->Text(), "Toč zařízením...");
  EXPECT_EQ(game->progressPanel->ProgressText(), "0 %");

  // A slow drag moves nothing.
  Drag(300, 120);
  // The drag covered 2.5 px a frame, too slow to count as shaking.
  EXPECT_FLOAT_EQ(game->MaxForce(), 0);

  // Shaking the mouse with the button held: ±150 px four times a second.
  world->input().PointerDown(0, {640, 400});
  Frames(1);
  int frame = 0;
  for (; frame < 600 && game->Playing(); ++frame) {
    // One full swing takes 15 frames, and near the centre the pointer moves up to about 60 px a
    // frame, far more than in the slow drag.
    const float x = 640 + 150 * std::sin(2 * 3.14159265f * 4 * static_cast<float>(frame) / 60);
    world->input().PointerMove({x, 400});
    Frames(1);
    if (game->Playing()) {
      EXPECT_EQ(game->progressPanel->ProgressText(),
                std::to_string(static_cast<int>(std::floor(game->MaxForce() * 100))) + " %");
      EXPECT_FLOAT_EQ(game->generatorPanel->RotationSpeed(), game->MaxForce() * 720);
    }
  }
  world->input().PointerUp(0, {640, 400});
  Frames(1);
  ASSERT_FALSE(game->Playing());
  EXPECT_EQ(game->progressPanel->Text(), "Úkol splněn");
  EXPECT_EQ(game->progressPanel->ProgressText(), "100 %");
  EXPECT_FLOAT_EQ(game->generatorPanel->RotationSpeed(), 720);
  EXPECT_TRUE(game->okButton->ActiveSelf());
}

TEST_F(SensorTasksTest, OnATabletTheGeneratorReadsTheAccelerometer) {
  auto* game = Open<Game::GameGenerator>("GameGenerator", {}, false, AppTests::Tablet);
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(game->desktopHint->ActiveSelf());
  game->gameObject().SendMessage("StartButtonHandler");
  world->input().SetAcceleration({0, -2, 0});  // exactly 2 g: not above the threshold
  Seconds(1);
  EXPECT_FLOAT_EQ(game->MaxForce(), 0);
  // The strength counts over all three axes: the root of 2.25 + 2.25 + 0.25 is about 2.18 g, above
  // the limit though no single axis reaches 2.
  world->input().SetAcceleration({1.5f, -1.5f, 0.5f});
  Seconds(0.5f);
  // Half a second is 30 frames at 0.005 to 0.02 each, so the force lies between 0.15 and 0.6.
  EXPECT_GT(game->MaxForce(), 30 * 0.005f - 1e-4f);
  EXPECT_LT(game->MaxForce(), 30 * 0.02f + 1e-4f);
}

TEST_F(SensorTasksTest, ContainmentWithstandsAnEarthquakeBySensorEventsThenAHurricaneByMicrophone) {
  // Two seconds of silence, then loud blowing.
  auto* game = Open<Game::GameKontejnment>("GameKontejnment", Tone(3, 0) + Tone(20, 0.7f));
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(game->continueButton->ActiveSelf());
  EXPECT_FALSE(game->finishPanel1->ActiveSelf());
  EXPECT_FALSE(game->finishPanel2->ActiveSelf());
  game->StartButtonHandler();
  ASSERT_EQ(game->CurrentGameType(), Game::GameKontejnment::GameType::Zemetreseni);
  auto* panel = game->progressPanel.Get();
  EXPECT_EQ(panel->title->GetText(), "ZEMĚTŘESENÍ");
  EXPECT_EQ(panel->Text(), "Dosažená intenzita zemětřesení");
  EXPECT_EQ(panel->text2->GetText(), "Třes zařízením...");
  EXPECT_EQ(panel->ProgressText(), "0 MSK");

  auto* camera = Engine::FindObjectOfType<Game::KontejnmentCamera>();
  ASSERT_NE(camera, nullptr);
  // 3 g exactly is not above the threshold: nothing moves and the camera only circles.
  world->input().SetAcceleration({0, -3, 0});
  const Engine::Vector3 centre = camera->target->transform().Position();
  const float distance = Engine::Distance(camera->transform().Position(), centre);
  const float yaw = camera->transform().EulerAngles().y;
  Seconds(1);
  EXPECT_FLOAT_EQ(game->MaxForce(), 0);
  EXPECT_FALSE(camera->Shaking());
  EXPECT_NEAR(Engine::Distance(camera->transform().Position(), centre), distance, 0.01f);
  // The camera's yaw falls by 5° a second. Adding 360 before taking the remainder handles the
  // wrap: from 2° to 357° gives 2 - 357 + 360 = 5.
  EXPECT_NEAR(std::fmod(yaw - camera->transform().EulerAngles().y + 360, 360), 5, 0.01f);

  world->input().SetAcceleration({2.5f, -2.5f, 0});
  int frames = 0;
  while (game->CurrentGameType() == Game::GameKontejnment::GameType::Zemetreseni && frames++ < 400) {
    Frames(1);
    EXPECT_TRUE(camera->Shaking());
    char expected[32];
    // One decimal, rounded down: a force of 0.5 gives 35 / 10 = 3.5° MSK. The g format drops a
    // trailing zero, so full force reads 7° and not 7.0°.
    std::snprintf(expected, sizeof expected, "%g° MSK", std::floor(game->MaxForce() * 70) / 10);
    EXPECT_EQ(panel->ProgressText(), expected);
  }
  world->input().SetAcceleration({0, -1, 0});
  EXPECT_EQ(panel->ProgressText(), "7° MSK");
  EXPECT_TRUE(game->continueButton->ActiveSelf());
  EXPECT_TRUE(game->finishPanel1->ActiveSelf());
  EXPECT_FALSE(game->progressPanelObject->ActiveSelf());
  // The trembling calms down within 100 frames.
  Frames(101);
  EXPECT_FALSE(camera->Shaking());

  // By now the three silent seconds of the recording are over: opening and the 3 g check took one
  // each and the calming 101 frames, so the second phase hears blowing from its start.
  Click(*game->continueButton);
  ASSERT_EQ(game->CurrentGameType(), Game::GameKontejnment::GameType::Vitr);
  EXPECT_EQ(panel->title->GetText(), "VÍTR (ORKÁN)");
  EXPECT_EQ(panel->Text(), "Dosažená síla větru");
  EXPECT_EQ(panel->text2->GetText(), "Foukej do mikrofonu...");
  EXPECT_FALSE(game->finishPanel1->ActiveSelf());
  ASSERT_TRUE(FramesUntil([&] { return game->CurrentGameType() == Game::GameKontejnment::GameType::None; }, 30));
  EXPECT_EQ(panel->ProgressText(), "216 km/h");
  EXPECT_TRUE(game->finishPanel2->ActiveSelf());
  EXPECT_TRUE(game->okButton->ActiveSelf());
  EXPECT_FALSE(camera->Shaking());
  Click(*game->okButton);
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
}

TEST_F(SensorTasksTest, SolarPanelIsAimedByDragsTurningTheMastHighAndTiltingTheTopLow) {
  auto* game = Open<Game::GameSlunce>("GameSlunce");
  ASSERT_NE(game, nullptr);
  Game::SolarPanel* panel = game->SolarPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(game->arrowsPanel->ActiveSelf());
  EXPECT_FALSE(game->progressPanelObject->ActiveSelf());
  Click(*game->startButton);
  EXPECT_TRUE(game->arrowsPanel->ActiveSelf());
  auto* power = game->slunceProgressPanel->powerText.Get();
  EXPECT_EQ(power->GetText(), "164 W");  // yaw 0, tilt 70

  // At 50 % of the screen height a drag tilts the top: one inch up lowers it by 45°, and it
  // stops at the limits.
  Drag({300, 400}, {300, 400 + 96}, 10);
  // One inch is 96 px, and 70 - 45 = 25. The drag ends at 496 of 800, 62 % of the height, and
  // still tilts all the way, so the point where it starts decides which axis moves.
  EXPECT_FLOAT_EQ(panel->VrsekRotation(), 25);
  Drag({300, 400}, {300, 400 + 192}, 10);
  // Two inches would take 90° off the 25, so the tilt stops at 0. The next drag, 300 px down, is
  // worth about 140° and stops at 70.
  EXPECT_FLOAT_EQ(panel->VrsekRotation(), 0);
  Drag({300, 300}, {300, 0}, 10);
  EXPECT_FLOAT_EQ(panel->VrsekRotation(), 70);
  EXPECT_FLOAT_EQ(panel->SloupRotation(), 0);
  // Up by 20/45 inch: 50°.
  Drag({300, 400}, {300, 400 + 96.0f * 20 / 45}, 10);
  EXPECT_NEAR(panel->VrsekRotation(), 50, 1e-3f);
  // The tilt now has its final value but the mast does not, and the task goes on: one correct
  // angle is not enough.
  EXPECT_TRUE(game->Playing());

  // At 60 % a drag turns the mast against the drag: 78° is 78/45 inch to the left.
  Drag({900, 480}, {900 - 96.0f * 78 / 45, 480}, 20);
  EXPECT_NEAR(panel->SloupRotation(), 78, 1e-3f);
  EXPECT_NEAR(panel->VrsekRotation(), 50, 1e-3f);
  EXPECT_FALSE(game->Playing());
  EXPECT_EQ(power->GetText(), "840 W");
  EXPECT_TRUE(game->endPanel->ActiveSelf());
  EXPECT_TRUE(game->okButton->ActiveSelf());
  EXPECT_FALSE(game->arrowsPanel->ActiveSelf());
  // Locked.
  Drag({900, 480}, {600, 480}, 10);
  EXPECT_NEAR(panel->SloupRotation(), 78, 1e-3f);
}

TEST_F(SensorTasksTest, PumpIsAssembledFromSixPartsEachOfferedOnceAWrongDropGlidesBack) {
  auto* game = Open<Game::GameCerpadlo>("GameCerpadlo");
  ASSERT_NE(game, nullptr);
  auto* pump = Engine::FindObjectOfType<Game::PumpModel>();
  ASSERT_NE(pump, nullptr);
  EXPECT_FALSE(game->cerpadlo->ActiveSelf());
  EXPECT_FALSE(pump->model->ActiveSelf());
  Click(*game->startButton);
  EXPECT_TRUE(game->cerpadlo->ActiveSelf());
  EXPECT_TRUE(game->topPanel->ActiveSelf());
  EXPECT_TRUE(pump->model->ActiveSelf());
  auto* part = Engine::FindObjectOfType<Game::DraggablePart>();
  ASSERT_NE(part, nullptr);
  // The mounted parts are the 3D model's parts, all hidden.
  ASSERT_EQ(part->objects.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    // The draggable part and the model refer to the same objects in the same order, so showing one
    // as mounted changes the 3D pump directly.
    EXPECT_EQ(part->objects[i].Get(), pump->parts[i].Get());
    EXPECT_TRUE(part->objects[i]->transform().IsChildOf(&pump->model->transform()));
    EXPECT_FALSE(part->objects[i]->ActiveSelf());
  }
  ExpectDropPlacesOverThePump(*part, *pump, {1280, 800});
  // Five, because the part now on offer is not counted among those remaining.
  EXPECT_EQ(part->RemainingParts().size(), 5u);
  const Engine::Vector2 idle = static_cast<Engine::RectTransform*>(&part->transform())->AnchoredPosition();
  // Throws on an unknown id because it returns a reference and has no empty value to give; the
  // test then fails with the id as the message.
  const auto place = [&](const std::string& id) -> Engine::GameObject& {
    for (const auto& t : part->targets)
      if (t->gameObject().Name() == id) return t->gameObject();
    throw std::runtime_error(id);
  };
  const auto mounted = [&](const std::string& id) {
    for (const auto& o : part->objects)
      if (o->Name() == id) return o->ActiveSelf();
    return false;
  };

  std::vector<std::string> offered;
  for (int drop = 0; drop < 6; ++drop) {
    const std::string id = part->PartId();
    offered.push_back(id);
    EXPECT_FALSE(mounted(id));
    // Onto another part's place first: it glides back and the same part is offered again.
    const std::string other = id == "00_Rotor" ? "05_TelesoCerpadla" : "00_Rotor";
    // The other part may already be mounted from an earlier round, so the check is that a wrong
    // drop leaves its state alone, not that it is hidden.
    const bool otherMounted = mounted(other);
    Drag(Centre(part->gameObject()), Centre(place(other)), 12);
    EXPECT_TRUE(part->Returning());
    EXPECT_EQ(mounted(other), otherMounted);
    Seconds(0.4f);
    EXPECT_FALSE(part->Returning());
    EXPECT_EQ(static_cast<Engine::RectTransform*>(&part->transform())->AnchoredPosition(), idle);
    EXPECT_EQ(part->PartId(), id);
    // Then onto its own place.
    Drag(Centre(part->gameObject()), Centre(place(id)), 12);
    EXPECT_TRUE(mounted(id)) << id;
    // Its outline on the model and the place's highlight go; the place keeps its label.
    Frames(1);
    EXPECT_FALSE(pump->model->transform().Find("Mista/" + id)->gameObject().ActiveSelf());
    EXPECT_FALSE(place(id).GetComponent<Engine::Image>()->Enabled());
    // After the sixth drop no part is left to return to the resting place.
    if (drop < 5) {
      EXPECT_EQ(static_cast<Engine::RectTransform*>(&part->transform())->AnchoredPosition(), idle);
    }
  }
  std::sort(offered.begin(), offered.end());
  // Sorted first, so the order in which parts are offered does not matter. Equality with the full
  // list then means that each part came exactly once.
  EXPECT_EQ(offered, Game::DraggablePart::PartIds());
  EXPECT_FALSE(part->gameObject().ActiveSelf());
  Seconds(0.4f);
  // The panel comes with a delay: still hidden about 0.4 s after the last drop, shown by about 0.6
  // s.
  EXPECT_FALSE(game->finishPanel->ActiveSelf());
  Seconds(0.2f);
  EXPECT_TRUE(game->finishPanel->ActiveSelf());
  EXPECT_TRUE(game->okButton->ActiveSelf());
  Click(*game->okButton);
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
}

TEST_F(SensorTasksTest, OnPhonesAndTabletsThePumpsDropPlacesFollowItsPlaces) {
  for (const AppTests::Device& device : {AppTests::Phone, AppTests::Tablet}) {
    SCOPED_TRACE(device.width);
    auto* game = Open<Game::GameCerpadlo>("GameCerpadlo", {}, true, device);
    ASSERT_NE(game, nullptr);
    Click(*game->startButton);
    ASSERT_TRUE(game->cerpadlo->ActiveSelf());
    auto* pump = Engine::FindObjectOfType<Game::PumpModel>();
    auto* part = Engine::FindObjectOfType<Game::DraggablePart>();
    ASSERT_NE(pump, nullptr);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(pump->model->ActiveSelf());
    ExpectDropPlacesOverThePump(*part, *pump, {static_cast<float>(device.width), static_cast<float>(device.height)});
    // A drop onto the offered part's place mounts it.
    const std::string id = part->PartId();
    for (const auto& target : part->targets)
      if (target->gameObject().Name() == id) Drag(Centre(part->gameObject()), Centre(target->gameObject()), 12);
    for (const auto& o : part->objects) {
      if (o->Name() == id) {
        EXPECT_TRUE(o->ActiveSelf());
      }
    }
    // Six parts less the mounted one and the one now on offer.
    EXPECT_EQ(part->RemainingParts().size(), 4u);
  }
}

}  // namespace SensorTasksTests
