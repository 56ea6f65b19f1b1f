// The turbine, wind and generator tasks inside the real application, from their scenes and
// templates, driven by real frames of input: microphone samples through the headless
// microphone, pointer drags and shakes, acceleration events.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/AppContent.h"
#include "app/Canvas3D.h"
#include "games/sensor/GameContainer.h"
#include "games/sensor/GameGenerator.h"
#include "games/sensor/GameScreen.h"
#include "games/sensor/GameTurbina.h"
#include "games/sensor/GameVitr.h"
#include "games/sensor/MicInput.h"
#include "games/sensor/WindTurbine.h"
#include "platform/backends/null/HeadlessMicrophone.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/services/Microphone.h"

namespace SensorTasksTests {

constexpr int Rate = 44100;

// Samples of `seconds` alternating between +amplitude and -amplitude.
std::vector<float> Tone(float seconds, float amplitude) {
  std::vector<float> s(static_cast<std::size_t>(seconds * Rate));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = (i % 2 == 0) ? amplitude : -amplitude;
  return s;
}
std::vector<float> operator+(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class SensorTasksTest : public AppTests::AppContentTest {
 protected:
  void TearDown() override {
    Engine::Microphone::SetBackend(nullptr);
    AppContentTest::TearDown();
  }
  // Opens the task's scene on a desktop whose microphone plays `samples` from each recording's
  // start (no microphone at all without `withMicrophone`).
  template <class Task>
  Task* Open(const std::string& scene, std::vector<float> samples = {}, bool withMicrophone = true) {
    Engine::Microphone::SetBackend(withMicrophone ? std::make_unique<Engine::HeadlessMicrophone>(std::move(samples))
                                                  : nullptr);
    Start(AppTests::DesktopPc);
    App()->LoadScene(scene, true, "");
    Seconds(1);
    auto* screen = dynamic_cast<Game::GameScreen*>(App()->ScreenManager()->CurrectScreen());
    if (!screen) return nullptr;
    return dynamic_cast<Task*>(screen->gameContainer->GameInstance());
  }
  // A click of the primary button at the centre of an object of the game (the game fills the
  // 1280x800 screen at scale 1).
  void Click(Engine::GameObject& object) {
    auto* rect = static_cast<Engine::RectTransform*>(&object.transform());
    const Engine::Vector3 p = rect->Position();
    const Engine::Vector2 size{rect->Width(), rect->Height()};
    const Engine::Vector2 pivot = rect->Pivot();
    const Engine::Vector2 at{p.x + (0.5f - pivot.x) * size.x, p.y + (0.5f - pivot.y) * size.y};
    world->input().PointerDown(0, at);
    Frames(1);
    world->input().PointerUp(0, at);
    Frames(1);
  }
  // A horizontal drag by `pixels` over `frames` frames, starting at the screen's centre.
  void Drag(float pixels, int frames) {
    const Engine::Vector2 from{640, 400};
    world->input().PointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      world->input().PointerMove({from.x + pixels * static_cast<float>(i) / static_cast<float>(frames), from.y});
      Frames(1);
    }
    world->input().PointerUp(0, {from.x + pixels, from.y});
    Frames(1);
  }
};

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
      EXPECT_EQ(game->progressPanel->ProgressText(),
                std::to_string(static_cast<int>(std::floor(game->MaxForce() * 3000))) + " ot./min.");
    }
  }
  ASSERT_FALSE(game->Playing());
  EXPECT_NEAR(Game::MicInput::MicLoudness(), 0.36f, 1e-5f);
  // Steps of 0.005 to 0.02 a frame: 50 to 200 frames of blowing after the silence.
  EXPECT_GE(frames, 30 + 50);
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
  EXPECT_EQ(grew, loudFrames);
  EXPECT_EQ(grewQuietly, 0);
  EXPECT_FALSE(game->Playing());
}

TEST_F(SensorTasksTest, WithoutMicrophoneTheBlowingTaskSaysSoAndCannotProgress) {
  auto* game = Open<Game::GameTurbina>("GameTurbina", {}, false);
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->noMicrophoneHint->ActiveSelf());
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
  void Capture(std::vector<float>& samples) override { samples.assign(100, 1.0f); }
  std::vector<std::string> opened;
  int closes = 0;
};

TEST_F(SensorTasksTest, TheLevelReaderNeedsAWholeWindowAndFollowsFocus) {
  auto backend = std::make_unique<TrickleMicrophone>();
  TrickleMicrophone* mic = backend.get();
  Engine::Microphone::SetBackend(std::move(backend));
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
  EXPECT_NEAR(turbine->head->transform().LocalEulerAngles().y, 270, 1e-3f);
  Seconds(5);
  EXPECT_TRUE(game->Playing());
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
  struct Case {
    float wind, head, rotation;
  } cases[] = {{10, 90, 45}, {16, 90, 360}, {16, 0, 0}, {4, 90, 0}, {20, 90, 360}, {16, 80, 360}, {16, 30, 180}, {10, 200, 0}};
  for (const Case& c : cases) {
    turbine->SetWindSpeed(c.wind);
    turbine->SetHeadRotation(c.head);
    EXPECT_NEAR(turbine->CalculateRotationSpeed(), c.rotation, 1e-3f) << c.wind << " m/s at " << c.head;
  }
  // At 10 m/s into the wind the rotor settles at 45°/s, 0.25 MW.
  turbine->SetWindSpeed(10);
  turbine->SetHeadRotation(90);
  turbine->SetRotationSpeed(45);
  world.Step(1.0f / 60);
  EXPECT_NEAR(turbine->CurrentPower(), 0.25f, 1e-5f);
}

TEST(GeneratorPanelTest, CoilsAreLitWithin30DegreesOfTheMagnetAndDarkFrom120) {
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
  EXPECT_FLOAT_EQ(game->MaxForce(), 0);

  // Shaking the mouse with the button held: ±150 px four times a second.
  world->input().PointerDown(0, {640, 400});
  Frames(1);
  int frame = 0;
  for (; frame < 600 && game->Playing(); ++frame) {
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
  Engine::Microphone::SetBackend(nullptr);
  Start(AppTests::Tablet);
  App()->LoadScene("GameGenerator", true, "");
  Seconds(1);
  auto* screen = dynamic_cast<Game::GameScreen*>(App()->ScreenManager()->CurrectScreen());
  ASSERT_NE(screen, nullptr);
  auto* game = dynamic_cast<Game::GameGenerator*>(screen->gameContainer->GameInstance());
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(game->desktopHint->ActiveSelf());
  game->gameObject().SendMessage("StartButtonHandler");
  world->input().SetAcceleration({0, -2, 0});  // exactly 2 g: not above the threshold
  Seconds(1);
  EXPECT_FLOAT_EQ(game->MaxForce(), 0);
  world->input().SetAcceleration({1.5f, -1.5f, 0.5f});
  Seconds(0.5f);
  EXPECT_GT(game->MaxForce(), 30 * 0.005f - 1e-4f);
  EXPECT_LT(game->MaxForce(), 30 * 0.02f + 1e-4f);
}

}  // namespace SensorTasksTests
