#pragma once
// One sent request as HttpClient.cpp keeps it: its settings and callbacks, its state and the
// response being received. The transport that moves the bytes (libcurl on the desktop, the
// browser's fetch in the browser build) implements HTTPTransport and reports through
// Receive(), Succeed() and Fail(); callbacks are raised by HTTPClient::Poll() alone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/HttpClient.h"

namespace Engine {

// The transport's own part of a started transfer; disposing of it stops the transfer for good.
struct HTTPConnection;
struct HTTPConnectionDeleter {
  void operator()(HTTPConnection* connection) const;
};

// A Content-Length value: digits only (around optional blanks), within 64 bits.
bool ParseContentLength(const std::string& text, std::int64_t& length);

// Why a body of `received` bytes is not the body the final response declared; empty when it
// is. `chunked`: the body's length is not the declared one by design (a transfer encoding);
// `declared`: every Content-Length value of the response, in order.
std::string BodyLengthProblem(HTTPMethods method, int status, bool chunked, const std::vector<std::string>& declared,
                              std::int64_t received);

// "GET", "HEAD", ...
const char* HTTPMethodName(HTTPMethods method);

struct HTTPTransfer {
  HTTPTransfer(HTTPRequest& owner, const Uri& uri, HTTPMethods method)
      : owner(owner), url(uri.Text()), method(method) {}

  // The form fields URL-encoded, "a=1&b=2"; they go into the query for GET and HEAD.
  std::string Form() const;
  bool SendsFieldsInQuery() const { return method == HTTPMethods::Get || method == HTTPMethods::Head; }

  // For the transport: body bytes of a response with `status` arrived.
  void Receive(int status, const char* data, std::size_t size);
  // The transfer ended with a complete response; its body is checked against the declared length.
  void Succeed(int status, bool chunked, const std::vector<std::string>& declared);
  // The transfer ended without a response (Error, TimedOut, ConnectionTimedOut), logged with the reason.
  void Fail(HTTPRequestStates ended, const std::string& reason);

  bool ProgressDue() const;
  bool FragmentsDue() const;
  bool CallbackDue() const { return endPending || ProgressDue() || FragmentsDue(); }

  HTTPRequest& owner;
  std::uint64_t id = 0;  // key in the client's registry once sent
  std::string url;
  HTTPMethods method;
  long connectTimeoutMs = 0;  // 0: the transport's default
  long timeoutMs = 0;         // 0: no limit
  std::size_t fragmentSize = 0;  // 0: the body is collected as text
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<std::pair<std::string, std::string>> headers;
  HTTPRequest::OnRequestFinishedDelegate callback;
  HTTPRequest::OnDownloadProgressDelegate onProgress;

  HTTPRequestStates state = HTTPRequestStates::Initial;
  bool endPending = false;  // ended; the final callback is still due
  bool hasResponse = false;
  HTTPResponse response;
  std::vector<std::uint8_t> fragment;  // the streamed fragment being filled
  std::int64_t downloaded = 0;
  std::int64_t reportedDownloaded = 0;
  std::int64_t length = -1;  // the announced body length, -1 while unknown
  std::unique_ptr<HTTPConnection, HTTPConnectionDeleter> connection;
};

namespace HTTPTransport {
// Starts moving the transfer's request (setting its connection); false when it cannot be set up.
bool Start(HTTPTransfer& transfer);
// Moves every started transfer on, reporting to it; raises no callback.
void Advance();
// Blocks until a started transfer has news or maxMilliseconds have passed, where the platform can block.
void Wait(int maxMilliseconds);
}  // namespace HTTPTransport

}  // namespace Engine
