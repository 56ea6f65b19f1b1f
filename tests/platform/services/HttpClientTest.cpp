/*
 * Runs the HTTP client against a local server whose handlers produce plain answers, redirects,
 * stalls, cut connections and wrong lengths. A request is built with a callback, queued by Send()
 * and then carried to its end by pumping on the test's thread, which is where the callbacks run.
 * Most tests record the callback in an Outcome and wait for its call count to rise before checking
 * the state. Request, Outcome and server must therefore stay alive while the pumping goes on. The
 * Uri test at the end needs no server.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "platform/services/HttpClient.h"
#include "support/MachineChecks.h"
#include "support/TestFiles.h"
#include "support/TestHttpServer.h"

using namespace Engine;
using TestSupport::PumpUntil;

namespace {

// Uses EXPECT_TRUE because the ASSERT macros need a void function; a bad text is reported and the
// test continues with whatever uri holds.
Uri ParseUri(const std::string& text) {
  Uri uri;
  std::string error;
  EXPECT_TRUE(Uri::TryParse(text, uri, error)) << text << ": " << error;
  return uri;
}

// Builds a body in which misplaced data shows up. i * 7 alone repeats every 256 bytes, so i / 4096
// shifts each 4096-byte block by one: byte 0 is 0, byte 1 is 7 and byte 4096 is 1. The whole
// pattern repeats only after 1 MiB.
std::string Pattern(std::size_t size) {
  std::string data(size, '\0');
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7 + i / 4096) & 0xFF);
  return data;
}

// What the latest callback saw, plus how often it ran. While calls is 0 the other fields are just
// their defaults. status and text are written only when there is a response, so they may be left
// from an earlier call.
struct Outcome {
  int calls = 0;
  HTTPRequestStates state = HTTPRequestStates::Initial;
  bool hasResponse = false;
  int status = 0;
  std::string text;
};

// A request whose final callback is recorded in outcome.
std::unique_ptr<HTTPRequest> MakeRequest(const std::string& url, HTTPMethods method, Outcome& outcome) {
  auto request = std::make_unique<HTTPRequest>(ParseUri(url), method);
  // The callback holds outcome by reference, so outcome must outlive the request; the tests
  // declare it first.
  request->SetCallback([&outcome](HTTPRequest& r, HTTPResponse* response) {
    ++outcome.calls;
    outcome.state = r.State();
    outcome.hasResponse = response != nullptr;
    // Failed, timed-out and aborted requests arrive with a null response.
    if (response) {
      outcome.status = response->StatusCode();
      outcome.text = response->DataAsText();
    }
  });
  return request;
}

// Registers the handlers anew for each test, before the server starts. They run on the server's
// side while the test pumps the client, so state shared with the test, namely released, is guarded
// by slowMutex.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.Server();
    s.Get("/hello",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("Ahoj světe", "text/plain"); });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(slowMutex);
      // Holds the answer back until TearDown() releases it, or for 5 s at most. The predicate also
      // covers a release that came before the wait and wake-ups without cause.
      slowRelease.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
      res.set_content("late", "text/plain");
    });
    // Announces 1000 bytes, sends 100 and closes the connection.
    s.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;
        sink.write(std::string(100, 'x').data(), 100);
        return true;
      });
    });
    // Declares the length given in the query and sends "hello", then closes the connection.
    s.Get("/declared", [](const httplib::Request& req, httplib::Response& res) {
      // The query text goes into the header as it stands, which lets a test declare lengths that
      // are not numbers.
      res.set_header("Content-Length", req.get_param_value("length"));
      res.set_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset == 0) sink.write("hello", 5);
        else sink.done();
        return true;
      });
    });
    // Answers with the method, the fields and one header. params holds query fields as well as
    // form fields from a body, so the same answer fits GET and POST however the client sent them.
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
      std::string fields;
      for (const auto& [name, value] : req.params) fields += name + "=" + value + ";";
      res.set_content(req.method + " " + fields + " " + req.get_header_value("X-Test"), "text/plain");
    };
    s.Get("/echo", echo);
    s.Post("/echo", echo);
    s.Put("/echo", echo);
    s.Patch("/echo", echo);
    s.Delete("/echo", echo);
    s.Get("/large", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kLargeSize, "application/octet-stream",
                               [](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // Built on the first call and kept, as the provider is called
                                 // many times for one download and each call sends at most 100000
                                 // bytes.
                                 static const std::string body = Pattern(kLargeSize);
                                 sink.write(body.data() + offset, std::min<size_t>(length, 100000));
                                 return true;
                               });
    });
    s.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        static const std::string body = Pattern(kLargeSize);
        if (offset >= body.size()) {
          sink.done();
          return true;
        }
        // Pieces of 77777 bytes do not line up with the 65536-byte fragments of the streaming
        // test, so the client has to cut and join them itself.
        sink.write(body.data() + offset, std::min<size_t>(body.size() - offset, 77777));
        return true;
      });
    });
    server.Start();
  }

  void TearDown() override {
    {
      // The flag is set under the lock so that a handler cannot check it, miss the notification
      // and then sleep on. Without the release, stopping the server could have to wait for the 5 s
      // of /slow.
      std::lock_guard lock(slowMutex);
      released = true;
    }
    slowRelease.notify_all();
  }

  // Deliberately not a multiple of the fragment size: 3000017 bytes are 45 fragments of 65536 and
  // a last one of 50897.
  static constexpr std::size_t kLargeSize = 3 * 1000 * 1000 + 17;
  std::mutex slowMutex;
  std::condition_variable slowRelease;
  bool released = false;
  TestSupport::TestHttpServer server;  // stopped first: its handlers use the members above
};

TEST_F(HttpClientTest, EveryStatusCodeFinishesWithItsBody) {
  struct Case {
    const char* path;
    int status;
    const char* text;
  };
  // An answer with an error status still counts as Finished, since Error is for requests without a
  // usable answer. The row for /moved expects the status and body of /hello, so the redirect must
  // have been followed.
  const Case cases[] = {
      {"/hello", 200, "Ahoj světe"}, {"/empty", 200, ""},           {"/missing", 404, "not here"},
      {"/broken", 500, "oops"},      {"/moved", 200, "Ahoj světe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Outcome outcome;
    auto request = MakeRequest(server.Url(c.path), HTTPMethods::Get, outcome);
    request->Send();
    EXPECT_EQ(request->State(), HTTPRequestStates::Queued);
    EXPECT_EQ(outcome.calls, 0) << "no callback from inside Send()";
    ASSERT_TRUE(PumpUntil([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.state, HTTPRequestStates::Finished);
    EXPECT_TRUE(outcome.hasResponse);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.text, c.text);
  }
}

TEST_F(HttpClientTest, MethodsCarryFieldsAndHeaders) {
  struct Case {
    HTTPMethods method;
    const char* expected;
  };
  // The space and the & in the values check the escaping: unescaped, x&y would arrive as b=x and a
  // separate field y. HEAD succeeds with 200 but carries no body, so its text is empty.
  const Case cases[] = {
      {HTTPMethods::Get, "GET a=1 2;b=x&y; yes"},       {HTTPMethods::Post, "POST a=1 2;b=x&y; yes"},
      {HTTPMethods::Put, "PUT a=1 2;b=x&y; yes"},       {HTTPMethods::Patch, "PATCH a=1 2;b=x&y; yes"},
      {HTTPMethods::Delete, "DELETE a=1 2;b=x&y; yes"}, {HTTPMethods::Head, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Outcome outcome;
    auto request = MakeRequest(server.Url("/echo"), c.method, outcome);
    request->AddField("a", "1 2");
    request->AddField("b", "x&y");
    request->AddHeader("X-Test", "yes");
    request->Send();
    ASSERT_TRUE(PumpUntil([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.state, HTTPRequestStates::Finished);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.text, c.expected);
  }
}

TEST_F(HttpClientTest, StreamingHandsEachFragmentOverOnceInOrder) {
  constexpr std::size_t kFragment = 64 * 1024;
  // The first path announces its length, the second is chunked and does not.
  for (const char* path : {"/large", "/chunked"}) {
    SCOPED_TRACE(path);
    std::string received;
    int finalCalls = 0;
    std::vector<std::size_t> sizes;
    std::int64_t lastDownloaded = 0;
    std::int64_t lastLength = 0;
    bool progressMonotonic = true;
    HTTPRequest request(ParseUri(server.Url(path)), HTTPMethods::Get);
    request.EnableStreaming(kFragment);
    // Runs several times for one request: with state Processing while fragments come in, and once
    // with Finished at the end. Each call must take the fragments that are ready.
    request.SetCallback([&](HTTPRequest& r, HTTPResponse* response) {
      ASSERT_NE(response, nullptr);
      EXPECT_EQ(response->StatusCode(), 200);
      EXPECT_TRUE(response->DataAsText().empty());
      for (const auto& fragment : response->GetStreamedFragments()) {
        sizes.push_back(fragment.size());
        received.append(fragment.begin(), fragment.end());
      }
      // Taking the fragments empties the store; otherwise the next call would append them to
      // received again.
      EXPECT_TRUE(response->GetStreamedFragments().empty());
      if (response->IsStreamingFinished()) {
        EXPECT_EQ(r.State(), HTTPRequestStates::Finished);
        ++finalCalls;
      } else {
        EXPECT_EQ(r.State(), HTTPRequestStates::Processing);
      }
    });
    request.SetOnProgress([&](HTTPRequest&, std::int64_t downloaded, std::int64_t length) {
      // Strictly greater, so a repeated report of the same amount also fails.
      progressMonotonic = progressMonotonic && downloaded > lastDownloaded;
      lastDownloaded = downloaded;
      lastLength = length;
      EXPECT_EQ(finalCalls, 0) << "progress comes before the final call";
    });
    request.Send();
    ASSERT_TRUE(PumpUntil([&] { return finalCalls > 0; }));
    // Pumps a little longer, to catch a second final call.
    TestSupport::PumpFor(0.05);
    EXPECT_EQ(finalCalls, 1);
    // Compared inside EXPECT_TRUE, so a mismatch prints the byte count and not two strings of 3
    // MB.
    EXPECT_TRUE(received == Pattern(kLargeSize)) << "body differs, " << received.size() << " bytes";
    ASSERT_FALSE(sizes.empty());
    // Every fragment but the last must be full; the last holds the remaining 50897 bytes.
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i) EXPECT_EQ(sizes[i], kFragment);
    EXPECT_EQ(sizes.back(), kLargeSize % kFragment);
    EXPECT_TRUE(progressMonotonic);
    EXPECT_EQ(lastDownloaded, static_cast<std::int64_t>(kLargeSize));
    // A chunked answer has no announced length, which is reported as -1.
    EXPECT_EQ(lastLength, std::string(path) == "/large" ? static_cast<std::int64_t>(kLargeSize) : -1);
  }
}

TEST_F(HttpClientTest, FailuresEndInTheirStateWithoutResponse) {
  struct Case {
    std::string url;
    double connectTimeout;
    double timeout;
    HTTPRequestStates state;
  };
  // The time limit of 0.2 s is far below the 5 s that /slow may hold. /drop does send a status and
  // 100 bytes, yet a body cut short must not be handed out as a response. The ftp address fails
  // through the callback too, like a network error.
  const Case cases[] = {
      {server.Url("/slow"), 10, 0.2, HTTPRequestStates::TimedOut},
      {server.Url("/drop"), 10, 10, HTTPRequestStates::Error},
      {"ftp://127.0.0.1/file", 10, 10, HTTPRequestStates::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Outcome outcome;
    auto request = MakeRequest(c.url, HTTPMethods::Get, outcome);
    request->SetConnectTimeout(c.connectTimeout);
    request->SetTimeout(c.timeout);
    request->Send();
    ASSERT_TRUE(PumpUntil([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.state, c.state);
    EXPECT_FALSE(outcome.hasResponse);
  }
}

TEST_F(HttpClientTest, ABodyThatIsNotItsDeclaredLengthIsAnError) {
  struct Case {
    const char* query;  // the declared length, URL-encoded
    HTTPRequestStates state;
  };
  // The body is always the 5 bytes of "hello". Spaces round the number are accepted, while a sign,
  // a hex prefix, a fraction or trailing letters are not, even where a lenient parser would read a
  // leading 5. The long row of nines does not fit in 64 bits.
  const Case cases[] = {
      {"5", HTTPRequestStates::Finished},
      {"%205%20", HTTPRequestStates::Finished},
      {"10", HTTPRequestStates::Error},
      {"0x5", HTTPRequestStates::Error},
      {"5x", HTTPRequestStates::Error},
      {"5.0", HTTPRequestStates::Error},
      {"99999999999999999999999", HTTPRequestStates::Error},
      {"-5", HTTPRequestStates::Error},
      {"%2B5", HTTPRequestStates::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    for (bool streamed : {false, true}) {
      Outcome outcome;
      auto request = MakeRequest(server.Url(std::string("/declared?length=") + c.query), HTTPMethods::Get, outcome);
      if (streamed) request->EnableStreaming(1024);
      request->Send();
      // A streamed request may call back while it is still Processing, so a first call alone does
      // not mean that the outcome is final.
      ASSERT_TRUE(PumpUntil([&] { return outcome.calls > 0 && request->State() != HTTPRequestStates::Processing; }));
      EXPECT_EQ(outcome.state, c.state) << (streamed ? "streamed" : "as text");
      EXPECT_EQ(outcome.hasResponse, c.state == HTTPRequestStates::Finished);
    }
  }
}

TEST_F(HttpClientTest, AConnectionNeverAcceptedTimesOutWithoutResponse) {
  TestSupport::StalledListener stalled;
  PROUD_SKIP_UNLESS(stalled.Problem());
  Outcome outcome;
  auto request = MakeRequest(stalled.Url("/x"), HTTPMethods::Get, outcome);
  // The connect limit is far below the overall one, so the resulting state shows which of the two
  // ran out.
  request->SetConnectTimeout(0.2);
  request->SetTimeout(10);
  request->Send();
  ASSERT_TRUE(PumpUntil([&] { return outcome.calls > 0; }));
  EXPECT_EQ(outcome.state, HTTPRequestStates::ConnectionTimedOut);
  EXPECT_FALSE(outcome.hasResponse);
}

TEST_F(HttpClientTest, CertificatesAreVerified) {
  PROUD_SKIP_UNLESS(TestSupport::NeedCommand("openssl"));
  TempFolder dir;
  // Makes a self-signed certificate for the loopback address, with an unencrypted key that the
  // server can load without a passphrase.
  const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                              dir.File("key.pem") + " -out " + dir.File("cert.pem") + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "openssl is needed to make a certificate";
  httplib::SSLServer tls(dir.File("cert.pem").c_str(), dir.File("key.pem").c_str());
  tls.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  // Binding before the thread starts yields the port number here and leaves just the blocking
  // listen call to the thread.
  const int port = tls.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { tls.listen_after_bind(); });
  while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  Outcome outcome;
  auto request = MakeRequest("https://127.0.0.1:" + std::to_string(port) + "/hello", HTTPMethods::Get, outcome);
  request->Send();
  // Not an ASSERT: returning early would destroy a thread that has not been joined, which ends the
  // whole program.
  EXPECT_TRUE(PumpUntil([&] { return outcome.calls > 0; }));
  EXPECT_EQ(outcome.state, HTTPRequestStates::Error) << "a self-signed certificate is refused";
  // Must come before join(), as the thread stays in its listen call until the server is stopped.
  tls.stop();
  thread.join();
}

TEST_F(HttpClientTest, AbortReportsOnTheNextPollOnlyWhileAttached) {
  Outcome outcome;
  auto request = MakeRequest(server.Url("/slow"), HTTPMethods::Get, outcome);
  request->Send();
  // Waits until the request is really under way, so the abort hits a running transfer and not a
  // queued one.
  ASSERT_TRUE(PumpUntil([&] { return request->State() == HTTPRequestStates::Processing; }));
  request->Abort();
  EXPECT_EQ(request->State(), HTTPRequestStates::Aborted);
  EXPECT_EQ(outcome.calls, 0) << "no callback from inside Abort()";
  // Abort() changes the state at once but leaves the callback to the next poll.
  HTTPClient::Poll();
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.state, HTTPRequestStates::Aborted);
  EXPECT_FALSE(outcome.hasResponse);
  request->Abort();  // not running any more: ignored
  TestSupport::PumpFor(0.05);
  EXPECT_EQ(outcome.calls, 1);

  Outcome detached;
  auto second = MakeRequest(server.Url("/hello"), HTTPMethods::Get, detached);
  second->Send();
  second->Abort();
  // The callback is removed after the abort but before any poll, so the pending report has nobody
  // to go to.
  second->SetCallback({});
  TestSupport::PumpFor(0.1);
  EXPECT_EQ(detached.calls, 0);
}

TEST_F(HttpClientTest, CallbackMayDisposeOfItsRequestAndSendAnother) {
  std::unique_ptr<HTTPRequest> first = std::make_unique<HTTPRequest>(ParseUri(server.Url("/hello")), HTTPMethods::Get);
  Outcome second;
  // Declared outside the callback so that the second request lives on after the callback returns.
  std::unique_ptr<HTTPRequest> next;
  first->SetCallback([&](HTTPRequest&, HTTPResponse* response) {
    // Copied out before the reset, so nothing below depends on response still existing.
    const std::string text = response->DataAsText();
    // Destroys the request from within its own callback, so the client must not touch that request
    // once the callback returns.
    first.reset();
    next = MakeRequest(server.Url("/missing"), HTTPMethods::Get, second);
    next->Send();
    EXPECT_EQ(text, "Ahoj světe");
  });
  first->Send();
  ASSERT_TRUE(PumpUntil([&] { return second.calls > 0; }));
  EXPECT_EQ(second.status, 404);
}

TEST(Uri, AcceptsOnlyAbsoluteUris) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"http://example.com/ping.txt", true},
      {"https://127.0.0.1:8080/a?b=c", true},
      {"ping.txt", false},
      {"/ping.txt", false},
      {"", false},
      {"http://", false},
      {"http://exa mple.com/", false},
  };
  for (const Case& c : cases) {
    Uri uri;
    std::string error;
    EXPECT_EQ(Uri::TryParse(c.text, uri, error), c.valid) << c.text;
    // The error text is empty exactly when parsing succeeded.
    EXPECT_EQ(error.empty(), c.valid) << c.text << ": " << error;
  }
}

}  // namespace
