#pragma once
// A real HTTP server on 127.0.0.1 with a free port, running on its own thread while the
// object lives, and a pump that drives the HTTP client until a condition holds.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/HttpClient.h"

namespace TestSupport {

class TestHttpServer {
 public:
  // Register the routes on Server() before Start().
  httplib::Server& Server() { return server; }

  // Skips the test when no port is free; a test that starts the server in its body checks
  // IsSkipped() afterwards.
  void Start() {
    // One request per connection: stop() would otherwise wait for idle keep-alive connections.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) GTEST_SKIP() << "no free port on 127.0.0.1 for the test server";
    thread = std::thread([this] { server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running()) {
      if (std::chrono::steady_clock::now() > deadline) FAIL() << "the test server did not start on port " << port;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ~TestHttpServer() {
    if (!thread.joinable()) return;
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

 private:
  httplib::Server server;
  std::thread thread;
  int port = 0;
};

// Polls the HTTP client until done() holds; false when maxSeconds passed first.
inline bool PumpUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (true) {
    Engine::HTTPClient::Poll();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    Engine::HTTPClient::Wait(20);
  }
}

// Polls the HTTP client for a while, for checks that nothing more happens.
inline void PumpFor(double seconds) {
  PumpUntil([] { return false; }, seconds);
}

}  // namespace TestSupport

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

// A listening socket on 127.0.0.1 whose accept queue is full and never served: connection
// attempts to Url() hang until the client's connect timeout.
class StalledListener {
 public:
  StalledListener() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    filler = socket(AF_INET, SOCK_STREAM, 0);
    connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  ~StalledListener() {
    close(filler);
    close(listener);
  }
  StalledListener(const StalledListener&) = delete;
  StalledListener& operator=(const StalledListener&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Why the listener cannot stall a connection here, empty when it does: a probe must not
  // connect within 300 ms. Kernels differ in how many connections they queue beyond the
  // listen backlog.
  std::string Problem() const {
    if (port <= 0) return "no listening socket on 127.0.0.1";
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    fcntl(probe, F_SETFL, fcntl(probe, F_GETFL) | O_NONBLOCK);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (!connected) {
      pollfd wait{probe, POLLOUT, 0};
      int error = 0;
      socklen_t length = sizeof error;
      connected = poll(&wait, 1, 300) == 1 && getsockopt(probe, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    close(probe);
    return connected ? "this kernel accepts connections beyond a full listen backlog: nothing stalls" : "";
  }

 private:
  int listener = -1;
  int filler = -1;
  int port = 0;
};

// A response body that sends its first `head` bytes and then holds the connection until
// Release() (or 5 s) before dropping it: a download that stalls half-way.
class StallingBody {
 public:
  ~StallingBody() { Release(); }
  void Serve(httplib::Response& res, const std::string& body, std::size_t head, const char* type) {
    res.set_content_provider(body.size(), type, [this, &body, head](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset == 0) return sink.write(body.data(), head);
      std::unique_lock lock(mutex);
      release.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
      return false;
    });
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    release.notify_all();
  }

 private:
  std::mutex mutex;
  std::condition_variable release;
  bool released = false;
};

}  // namespace TestSupport
