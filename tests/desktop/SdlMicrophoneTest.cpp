/*
 * Runs the microphone class on SDL's file-backed, missing and dummy audio drivers, so no real
 * device is needed. The driver is chosen through environment variables, which must be set before a
 * microphone is created.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/backends/sdl/SdlMicrophone.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

class SdlMicrophoneTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The variables belong to the whole process and would otherwise choose the driver for later
    // tests.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILEIN");
  }
  TempFolder dir;
};

TEST_F(SdlMicrophoneTest, TheDiskDriverPlaysAFileInAsTheMicrophone) {
  // 0.1 s of a known signal at 48 kHz, as 32-bit floats.
  std::vector<float> signal(4800);
  // A ramp from -1 to 0.99, repeated every 200 samples, so lost or shifted samples break the
  // comparison.
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = static_cast<float>(i % 200) / 100.0f - 1.0f;
  std::string bytes(signal.size() * sizeof(float), '\0');
  std::memcpy(bytes.data(), signal.data(), bytes.size());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILEIN", dir.Write("blow.raw", bytes).c_str(), 1);

  SdlMicrophone microphone;
  ASSERT_FALSE(microphone.Devices().empty());
  ASSERT_TRUE(microphone.Open(microphone.Devices().front(), 48000));
  std::vector<float> captured;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Capture adds whatever has arrived, so the loop polls; the deadline keeps a silent device from
  // hanging the test.
  while (captured.size() < signal.size() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    microphone.Capture(captured);
  }
  microphone.Close();
  ASSERT_GE(captured.size(), signal.size());
  // Samples captured past the end of the signal are dropped before the exact comparison.
  captured.resize(signal.size());
  EXPECT_EQ(captured, signal);
}

TEST_F(SdlMicrophoneTest, WithoutACaptureDeviceNothingFails) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlMicrophone microphone;
    EXPECT_TRUE(microphone.Devices().empty());
    EXPECT_FALSE(microphone.Open("", 44100));
    std::vector<float> captured;
    microphone.Capture(captured);
    EXPECT_TRUE(captured.empty());
  }
  // The dummy driver offers one silent device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlMicrophone microphone;
  EXPECT_EQ(microphone.Devices().size(), 1u);
  EXPECT_TRUE(microphone.Open(microphone.Devices().front(), 44100));
}

}  // namespace
