// Services step themselves in the world that uses them: stepping the world alone completes
// an HTTP request sent in it and fills a recording started in it.
#include <gtest/gtest.h>

#include "platform/services/HttpClient.h"
#include "platform/services/Microphone.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

using namespace Engine;

namespace {

using ServicePollingTest = TestSupport::EngineTest;

TEST_F(ServicePollingTest, AWorldPollsTheRequestsSentInIt) {
  TestSupport::TestHttpServer server;
  server.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  server.Start();
  if (IsSkipped()) return;
  Uri uri;
  std::string error;
  ASSERT_TRUE(Uri::TryParse(server.Url("/hello"), uri, error)) << error;
  HTTPRequest request(uri, HTTPMethods::Get);
  std::string body;
  request.SetCallback([&](HTTPRequest&, HTTPResponse* response) { body = response ? response->DataAsText() : "none"; });
  request.Send();
  EXPECT_TRUE(FramesUntil([&] { return !body.empty(); })) << "the world never polled the client";
  EXPECT_EQ(body, "ok");
}

// Hands out one second of a rising ramp per capture.
class RampMicrophone : public MicrophoneBackend {
 public:
  std::vector<std::string> Devices() override { return {"ramp"}; }
  bool Open(const std::string&, int) override { return true; }
  void Close() override {}
  void Capture(std::vector<float>& samples) override {
    for (int i = 0; i < 100; ++i) samples.push_back(static_cast<float>(i) / 100.0f);
  }
};

TEST_F(ServicePollingTest, AWorldPumpsTheRecordingStartedInIt) {
  Microphone::SetBackend(std::make_unique<RampMicrophone>());
  const auto clip = Microphone::Start("", false, 1, 1000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  Frames(3);
  EXPECT_EQ(Microphone::GetPosition(""), 300);
  Microphone::SetBackend(nullptr);
}

}  // namespace
