// The runner's options for the first scene, the external storage and the headless
// microphone, through whole headless runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/engine/InputScript.h"
#include "platform/engine/Runner.h"
#include "platform/engine/World.h"
#include "platform/services/Microphone.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

TEST(RunnerStartOptions, ParseTheSceneTheExternalStorageAndTheMicrophoneFile) {
  RunnerOptions o;
  std::string error;
  ASSERT_TRUE(ParseRunnerOptions({"--scene", "GameTest", "--no-shell", "--external-storage", "/tmp/sd", "--mic-file",
                                  "blow.raw"},
                                 o, error))
      << error;
  EXPECT_EQ(o.platform.startScene, "GameTest");
  EXPECT_TRUE(o.noShell);
  EXPECT_EQ(o.platform.externalStorage, "/tmp/sd");
  EXPECT_EQ(o.micFile, "blow.raw");

  for (const std::vector<std::string>& args : {std::vector<std::string>{"--no-shell"}, {"--scene"},
                                              {"--external-storage"}, {"--mic-file"}}) {
    RunnerOptions bad;
    EXPECT_FALSE(ParseRunnerOptions(args, bad, error)) << args.front();
    EXPECT_FALSE(error.empty());
  }
}

TEST(InputScriptMicrophone, MicrophoneLevelsAreEventsOfTheScript) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse("1 key Escape\n", error)) << error;
  EXPECT_FALSE(script.UsesMicrophone());
  ASSERT_TRUE(script.Parse("1 key Escape\n0.5 mic 0.3 # blowing\n", error)) << error;
  EXPECT_TRUE(script.UsesMicrophone());
  EXPECT_FALSE(script.Parse("1 mic", error));
  EXPECT_EQ(error.rfind("line 1: unknown event or wrong number of arguments", 0), 0u) << error;
  EXPECT_FALSE(script.Parse("1 mic loud", error));
  EXPECT_EQ(error.rfind("line 1: bad argument 'loud'", 0), 0u) << error;
}

// Records what the frames saw: the scene loaded first and, from the first frame on, a
// recording of the microphone.
class RecordingHost : public FrameHost {
 public:
  bool BeginFrame(World& world) override {
    if (!firstScene.empty()) return true;
    firstScene = world.ActiveScene() ? world.ActiveScene()->name : "";
    clip = Microphone::Start("", true, 1, 1200);
    return true;
  }
  std::string firstScene;
  std::shared_ptr<AudioClip> clip;
};

class RunnerStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("content/scenes/build.json", R"({"scenes": ["First", "Second"]})");
    dir.Write("content/scenes/First.json", R"({"objects": []})");
    dir.Write("content/scenes/Second.json", R"({"objects": []})");
    options.headless = true;
    options.platform.contentDir = dir.File("content");
    options.platform.dataDir = dir.File("data");
    options.logLevel = LogLevel::None;
  }
  TempFolder dir;
  RunnerOptions options;
};

TEST_F(RunnerStartTest, WithoutTheShellTheChosenSceneIsLoadedInsteadOfTheBuildsFirst) {
  options.frames = 1;
  RecordingHost host;
  EXPECT_EQ(RunFrames(options, host), 0);
  EXPECT_EQ(host.firstScene, "First");

  options.platform.startScene = "Second";
  RecordingHost shellHost;
  EXPECT_EQ(RunFrames(options, shellHost), 0);
  EXPECT_EQ(shellHost.firstScene, "First");  // the shell of the first scene opens it

  options.noShell = true;
  RecordingHost aloneHost;
  EXPECT_EQ(RunFrames(options, aloneHost), 0);
  EXPECT_EQ(aloneHost.firstScene, "Second");
  // No microphone was asked for: none exists.
  EXPECT_EQ(aloneHost.clip, nullptr);
}

TEST_F(RunnerStartTest, AMicrophoneFileIsPlayedInAtTheRecordingsRateThenTheScriptsLevel) {
  // 0.25 s of a ramp at 1200 Hz, then the script raises a level of 0.5 at 0.5 s.
  std::vector<float> ramp(300);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 300.0f;
  std::string bytes(ramp.size() * sizeof(float), '\0');
  std::memcpy(bytes.data(), ramp.data(), bytes.size());
  options.micFile = dir.Write("blow.raw", bytes);
  options.scriptFile = dir.Write("blow.script", "0.5 mic 0.5\n");
  options.frames = 45;  // 0.75 s
  RecordingHost host;
  ASSERT_EQ(RunFrames(options, host), 0);
  ASSERT_NE(host.clip, nullptr);
  // 45 frames of 1/60 s captured since the recording began before the first: 20 samples each.
  EXPECT_EQ(host.clip->Position(), 900);
  std::vector<float> recorded(900);
  ASSERT_TRUE(host.clip->GetData(recorded, 0));
  for (std::size_t i = 0; i < ramp.size(); ++i) ASSERT_FLOAT_EQ(recorded[i], ramp[i]) << i;
  // Silence after the file, until the level arrives with the frame that ends at 0.5 s.
  for (std::size_t i = ramp.size(); i < 580; ++i) ASSERT_FLOAT_EQ(recorded[i], 0) << i;
  for (std::size_t i = 580; i < recorded.size(); ++i) ASSERT_FLOAT_EQ(std::fabs(recorded[i]), 0.5f) << i;
  // The run leaves no microphone behind.
  EXPECT_TRUE(Microphone::Devices().empty());
}

TEST_F(RunnerStartTest, AMissingMicrophoneFileStopsTheRun) {
  options.micFile = dir.File("missing.raw");
  options.frames = 1;
  RecordingHost host;
  EXPECT_EQ(RunFrames(options, host), 2);
  EXPECT_TRUE(host.firstScene.empty());
}

}  // namespace
