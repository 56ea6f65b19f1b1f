#pragma once
// HTTP client. Requests make progress only inside HTTPClient::Poll(), which the world current
// at Send() calls once per frame (Services phase) on the main thread; every callback is raised from inside Poll(), one at a
// time, and never from inside Send() or Abort(). A detached callback is never called again.
//
// The client never retries, keeps no response cache and no cookies. TLS uses libcurl's
// defaults (peer certificate and host name verified). Only http and https are spoken;
// redirects to them are followed, at most 10 in a row. A body that is not as long as the
// response declares, or a declared length that is not a number, ends the request in Error.
// Main thread only. In the browser build the page's fetch() carries the requests, with the
// browser's TLS and redirect rules (platform/backends/web/WebHttpTransport.cpp).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Uri.h"

namespace Engine {

enum class HTTPMethods : std::uint8_t { Get, Head, Post, Put, Delete, Patch };

enum class HTTPRequestStates : std::uint8_t {
  Initial = 0,
  Queued = 1,
  Processing = 2,
  Finished = 3,  // a response arrived, whatever its status code
  Error = 4,
  Aborted = 5,
  ConnectionTimedOut = 6,
  TimedOut = 7,
};

// "Initial", "Queued", ... as written above.
const char* HTTPRequestStateName(HTTPRequestStates state);

struct HTTPTransfer;

class HTTPResponse {
 public:
  int StatusCode() const { return statusCode; }
  // The body as UTF-8 text; empty for a streamed request, whose body comes in fragments.
  const std::string& DataAsText() const { return body; }
  // Fragments completed since the last call, in order; each is handed over once. Every
  // fragment has the request's fragment size except the last one of the body.
  std::vector<std::vector<std::uint8_t>> GetStreamedFragments() { return std::exchange(fragments, {}); }
  bool IsStreamingFinished() const { return streamingFinished; }

 private:
  friend struct HTTPTransfer;
  int statusCode = 0;
  std::string body;
  std::vector<std::vector<std::uint8_t>> fragments;
  bool streamingFinished = false;
};

class HTTPRequest {
 public:
  // Called when the request has ended (any terminal state; the response is present only in
  // Finished) and, for a streamed request, also for every batch of completed fragments while
  // the state is Processing.
  using OnRequestFinishedDelegate = std::function<void(HTTPRequest& request, HTTPResponse* response)>;
  // Body bytes received so far and the announced body length (-1 when the server sent none).
  using OnDownloadProgressDelegate =
      std::function<void(HTTPRequest& request, std::int64_t downloaded, std::int64_t length)>;

  HTTPRequest(const Uri& uri, HTTPMethods method);
  // Disposes the request: a running transfer stops and no callback follows.
  ~HTTPRequest();
  HTTPRequest(const HTTPRequest&) = delete;
  HTTPRequest& operator=(const HTTPRequest&) = delete;

  // Settings take effect at Send(). A time of 0 or less leaves the client's default: 300 s
  // to connect, no limit for the whole request.
  void SetConnectTimeout(double seconds);
  void SetTimeout(double seconds);
  void EnableStreaming(std::size_t fragmentSize);
  // Fields and headers are sent in the order added. Form fields are URL-encoded: into the
  // query for GET and HEAD, as the application/x-www-form-urlencoded body otherwise.
  void AddField(const std::string& name, const std::string& value);
  void AddHeader(const std::string& name, const std::string& value);
  void SetCallback(OnRequestFinishedDelegate callback);  // an empty function detaches
  void SetOnProgress(OnDownloadProgressDelegate callback);

  void Send();   // Initial -> Queued; ignored in any other state
  void Abort();  // Queued or Processing -> Aborted; the callback follows in the next Poll()

  HTTPRequestStates State() const;

 private:
  std::unique_ptr<HTTPTransfer> transfer;
};

class HTTPClient {
 public:
  // Advances every transfer and raises the callbacks that are due. Calls from inside a
  // callback return at once.
  static void Poll();
  // Blocks until a transfer has news, a callback is due or maxMilliseconds have passed; for
  // loops that have nothing else to do between two Poll() calls.
  static void Wait(int maxMilliseconds);
};

}  // namespace Engine
