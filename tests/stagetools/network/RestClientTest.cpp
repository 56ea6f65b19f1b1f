/*
 * Runs RestClient against a local HTTP server and checks which event each outcome raises, and that
 * it is raised once. Execute starts a request, and the result arrives through Finished or Failed
 * while the test pumps; a URL that cannot be parsed fails inside Execute itself. Recorder turns
 * both events into text so that a test can compare the whole sequence. The server's handlers share
 * a request counter and a release flag with the test, and TearDown sets the flag so that waiting
 * handlers can end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/engine/Log.h"
#include "stagetools/network/RestClient.h"
#include "support/MachineChecks.h"
#include "support/TestHttpServer.h"

using namespace StageTools::Network;
using TestSupport::PumpUntil;

namespace {

// Every event a client raised, as text.
struct Recorder {
  // The handlers capture this, so a recorder must stay at its address for as long as the client
  // can raise events.
  explicit Recorder(RestClient& client) {
    client.Finished.Add([this](std::int32_t status, const std::string& text) {
      events.push_back("Finished " + std::to_string(status) + " " + text);
    });
    client.Failed.Add(
        [this](NetworkError error) { events.push_back("Failed " + std::to_string(static_cast<int>(error))); });
  }
  std::vector<std::string> events;
};

std::string FailedText(NetworkError error) { return "Failed " + std::to_string(static_cast<int>(error)); }

class RestClientTest : public ::testing::Test {
 protected:
  // The routes are registered before Start, so the server has its full table when the first
  // request arrives.
  void SetUp() override {
    auto& s = server.Server();
    s.Get("/ping.txt", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content("pong", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("failure", "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      std::unique_lock lock(slowMutex);
      // Holds the response until TearDown sets the flag, or for at most 5 seconds. The predicate
      // keeps a spurious wake-up from answering early.
      slowRelease.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
      res.set_content("late", "text/plain");
    });
    s.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
      // Announces 1000 bytes, sends 7 and then returns false at offset 7. The client has seen a
      // valid start of a response but not its full body, which must count as a transport error
      // rather than a finished request.
      res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;
        sink.write("partial", 7);
        return true;
      });
    });
    s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // Echoes the body and the header, so the test can see what was sent over the wire.
      res.set_content(req.body + " " + req.get_header_value("X-Key"), "text/plain");
    });
    server.Start();
  }

  // Wakes a /slow handler that is still waiting, so stopping the server need not sit out the rest
  // of its 5 seconds. The flag is set under the mutex so that a handler about to wait cannot miss
  // it.
  void TearDown() override {
    {
      std::lock_guard lock(slowMutex);
      released = true;
    }
    slowRelease.notify_all();
  }

  // Atomic because handlers count on the server's side while the test's thread reads the value.
  std::atomic<int> requests{0};
  std::mutex slowMutex;
  std::condition_variable slowRelease;
  bool released = false;
  TestSupport::TestHttpServer server;  // stopped first: its handlers use the members above
};

TEST_F(RestClientTest, ReportsEveryStatusAsFinishedAndTransportFailuresAsErrors) {
  struct Case {
    std::string url;
    double timeout;  // connection and total
    std::string event;
  };
  // An HTTP error status is still an answer, so 404 and 500 arrive as Finished with their body.
  // Failed is kept for requests that got no complete answer.
  const Case cases[] = {
      {server.Url("/ping.txt"), 5, "Finished 200 pong"},
      {server.Url("/missing"), 5, "Finished 404 no such page"},
      {server.Url("/broken"), 5, "Finished 500 failure"},
      {server.Url("/drop"), 5, FailedText(NetworkError::Error)},
      {server.Url("/slow"), 0.2, FailedText(NetworkError::Timeout)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    RestClient client(c.url, HttpMethod::Get, c.timeout, c.timeout);
    Recorder recorder(client);
    client.Execute();
    // Execute has returned but nothing has been pumped yet, so the request is active and no event
    // may have been raised.
    EXPECT_TRUE(client.IsActive());
    EXPECT_TRUE(recorder.events.empty());
    ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
    EXPECT_FALSE(client.IsActive());
    // Pumps a little longer so that a second event for the same request would show up in the
    // comparison below.
    TestSupport::PumpFor(0.05);
    EXPECT_EQ(recorder.events, std::vector<std::string>{c.event});
  }
}

TEST_F(RestClientTest, AConnectionNeverAcceptedIsAConnectionTimeout) {
  TestSupport::StalledListener stalled;
  // Skips the test on a machine where the stalled listener cannot be set up.
  PROUD_SKIP_UNLESS(stalled.Problem());
  // Both limits are 0.2 s, yet the connection limit is the one to be reported. In the /slow case
  // the connection is made, so the same time gives Timeout instead.
  RestClient client(stalled.Url("/ping.txt"), HttpMethod::Get, 0.2, 0.2);
  Recorder recorder(client);
  client.Execute();
  ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
  EXPECT_FALSE(client.IsActive());
  TestSupport::PumpFor(0.05);
  EXPECT_EQ(recorder.events, std::vector<std::string>{FailedText(NetworkError::ConnectionTimeout)});
}

TEST_F(RestClientTest, RelativeUrlFailsAtOnceWithoutTraffic) {
  Engine::LogCapture log;
  RestClient client("ping.txt", HttpMethod::Get, 5, 5);
  Recorder recorder(client);
  client.Execute();
  // The event is already there without pumping, so callers must expect Failed to be raised before
  // Execute returns.
  EXPECT_EQ(recorder.events, std::vector<std::string>{FailedText(NetworkError::InvalidUrl)});
  EXPECT_FALSE(client.IsActive());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
  // A result of 0 from rfind with start 0 means the line begins with this text. The reason after
  // the colon is left open.
  EXPECT_EQ(log.Lines()[0].text.rfind("StageTools [RestClient.Execute]: uri = new Uri(\"ping.txt\"): ", 0), 0u)
      << log.Lines()[0].text;
  TestSupport::PumpFor(0.05);
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(recorder.events.size(), 1u);
}

TEST_F(RestClientTest, ExecuteDropsTheEarlierRequestSilently) {
  RestClient client(server.Url("/slow"), HttpMethod::Get, 5, 5);
  Recorder recorder(client);
  client.Execute();
  // Waits until the server has received the first request, so the second Execute replaces one that
  // is truly in flight.
  ASSERT_TRUE(PumpUntil([&] { return requests == 1; }));
  client.SetUrl(server.Url("/ping.txt"));
  client.Execute();
  ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
  TestSupport::PumpFor(0.05);
  EXPECT_EQ(recorder.events, std::vector<std::string>{"Finished 200 pong"});

  client.SetUrl(server.Url("/slow"));
  client.Execute();
  // Cancels before anything is pumped. The event count stays at the 1 left by the earlier request.
  client.Cancel();
  EXPECT_FALSE(client.IsActive());
  TestSupport::PumpFor(0.05);
  EXPECT_EQ(recorder.events.size(), 1u) << "Cancel() raises nothing";
}

TEST_F(RestClientTest, HandlerMayExecuteAgain) {
  RestClient client(server.Url("/ping.txt"), HttpMethod::Get, 5, 5);
  int finished = 0;
  client.Finished.Add([&](std::int32_t, const std::string&) {
    // Starts the next request from inside the event of the previous one, so the client must have
    // finished with its old request before it raises Finished. The counter stops the chain after
    // two.
    if (++finished == 1) client.Execute();
  });
  client.Execute();
  ASSERT_TRUE(PumpUntil([&] { return finished == 2; }));
  EXPECT_EQ(requests, 2);
}

TEST_F(RestClientTest, FieldsAndHeadersPersistAndOverwrite) {
  RestClient client(server.Url("/form"), HttpMethod::Post, 5, 5);
  Recorder recorder(client);
  client.AddField("b", "first");
  client.AddField("a", "x y");
  client.AddField("b", "second");
  client.AddHeader("X-Key", "one");
  client.AddHeader("X-Key", "two");
  // The second round adds nothing and must send the same data, which shows that fields and headers
  // outlive a request.
  for (int round = 0; round < 2; ++round) {
    client.Execute();
    ASSERT_TRUE(PumpUntil([&] { return recorder.events.size() == static_cast<std::size_t>(round + 1); }));
  }
  // The second "b" replaces the value but keeps the first position, so b comes before a. The space
  // is sent as %20, and the later header value wins.
  EXPECT_EQ(recorder.events, std::vector<std::string>(2, "Finished 200 b=second&a=x%20y two"));
}

TEST(RestClient, MapsEveryOtherMethodToGet) {
  // Nothing is executed here; the client is needed just to call the conversion. The two cast
  // numbers, 6 and 200, must fall back to Get.
  RestClient client("http://127.0.0.1/", HttpMethod::Get, 1, 1);
  const std::pair<HttpMethod, Engine::HTTPMethods> cases[] = {
      {HttpMethod::Get, Engine::HTTPMethods::Get},
      {HttpMethod::Head, Engine::HTTPMethods::Head},
      {HttpMethod::Post, Engine::HTTPMethods::Post},
      {HttpMethod::Put, Engine::HTTPMethods::Put},
      {HttpMethod::Delete, Engine::HTTPMethods::Delete},
      {HttpMethod::Patch, Engine::HTTPMethods::Patch},
      {static_cast<HttpMethod>(6), Engine::HTTPMethods::Get},
      {static_cast<HttpMethod>(200), Engine::HTTPMethods::Get},
  };
  for (const auto& [method, expected] : cases) {
    EXPECT_EQ(client.HttpMethodToHTTPMethods(method), expected) << static_cast<int>(method);
  }
}

}  // namespace
