// The browser build's HTTP transport on the page's fetch(): the body is read from the
// response's stream as it arrives and handed to the transfer at the next Poll(); timeouts are
// timers that abort the fetch through its AbortController. Without fetch (node started with
// --no-experimental-fetch) a request cannot be set up and ends in Error. (emscripten 3.1.6's
// emscripten_fetch runs on XMLHttpRequest and cannot hand over a body before it is complete.)
//
// The page sees no connection, so the connect timeout counts until the response's headers
// arrive (ConnectionTimedOut), and without one the browser's own connection limits apply. A
// cross-origin server must allow the page's origin (CORS). The browser reads a body that is
// shorter than its Content-Length as a network error; a body the server encoded
// (Content-Encoding) arrives decoded, so its declared length is the browser's to check.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <strings.h>

#include "platform/services/HttpTransfer.h"

namespace Engine {
namespace {

// How a fetch ended (proud_fetch_end).
enum FetchEnd : int { FetchRunning = 0, FetchDone = 1, FetchFailed = 2, FetchTimedOut = 3, FetchConnectTimedOut = 4 };

// clang-format off
// Starts fetch number `id`; 0 without fetch. The fetch's news waits in Module.proudFetches
// until the transport takes it.
EM_JS(int, proud_fetch_start, (int id, const char* method, const char* url, const char* headers, const char* body,
                                int connectMs, int totalMs), {
  if (typeof fetch !== "function" || typeof AbortController !== "function") return 0;
  const fetches = Module.proudFetches || (Module.proudFetches = new Map());
  const t = { status: 0, chunks: [], size: 0, end: 0, reason: "", lengths: "", chunked: false,
              controller: new AbortController(), timers: [] };
  fetches.set(id, t);
  const finish = (end, reason) => {
    if (t.end) return;
    t.end = end;
    t.reason = reason;
    t.timers.forEach(clearTimeout);
    if (end !== 1) t.controller.abort();
  };
  t.finish = finish;
  if (totalMs > 0) {
    t.timers.push(setTimeout(() => finish(3, "no complete response within " + totalMs + " ms"), totalMs));
  }
  if (connectMs > 0) {
    t.timers.push(setTimeout(() => {
      if (!t.status) finish(4, "no response within " + connectMs + " ms");
    }, connectMs));
  }
  const init = { method: UTF8ToString(method), headers: JSON.parse(UTF8ToString(headers)), signal: t.controller.signal,
                 redirect: "follow", cache: "no-store" };
  if (body) init.body = UTF8ToString(body);
  const read = async () => {
    const response = await fetch(UTF8ToString(url), init);
    if (t.end) return;
    t.lengths = response.headers.get("Content-Length") || "";
    const encoding = (response.headers.get("Content-Encoding") || "identity").trim().toLowerCase();
    t.chunked = response.headers.has("Transfer-Encoding") || encoding !== "identity";
    t.status = response.status;
    if (response.body) {
      const reader = response.body.getReader();
      for (;;) {
        const part = await reader.read();
        if (t.end) return;
        if (part.done) break;
        t.chunks.push(part.value);
        t.size += part.value.length;
      }
    }
    finish(1, "");
  };
  read().catch((error) => finish(2, String((error && error.message) || error)));
  return 1;
});

// The response's status once its headers are there, else 0.
EM_JS(int, proud_fetch_status, (int id), { return Module.proudFetches.get(id).status; });

// Body bytes waiting to be taken.
EM_JS(int, proud_fetch_available, (int id), { return Module.proudFetches.get(id).size; });

// Moves the waiting body bytes (proud_fetch_available of them) to `target`.
EM_JS(void, proud_fetch_take, (int id, char* target), {
  const t = Module.proudFetches.get(id);
  let at = target;
  for (const chunk of t.chunks) {
    HEAPU8.set(chunk, at);
    at += chunk.length;
  }
  t.chunks = [];
  t.size = 0;
});

// A FetchEnd; FetchRunning while the body goes on.
EM_JS(int, proud_fetch_end, (int id), { return Module.proudFetches.get(id).end; });

// The reason of the end, the Content-Length header ("5" or "5, 7" for two), and whether the
// declared length does not count the bytes read: a text the caller frees.
EM_JS(char*, proud_fetch_text, (int id, int which), {
  const t = Module.proudFetches.get(id);
  const text = which === 0 ? t.reason : which === 1 ? t.lengths : t.chunked ? "1" : "";
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// Stops fetch number `id` and forgets it.
EM_JS(void, proud_fetch_forget, (int id), {
  const fetches = Module.proudFetches;
  const t = fetches && fetches.get(id);
  if (!t) return;
  t.finish(5, "stopped");
  fetches.delete(id);
});
// clang-format on

std::string FetchText(int id, int which) {
  char* text = proud_fetch_text(id, which);
  std::string result = text;
  std::free(text);
  return result;
}

// "5, 7" -> {"5", " 7"}: the values of a header the browser joined.
std::vector<std::string> SplitValues(const std::string& joined) {
  std::vector<std::string> values;
  if (joined.empty()) return values;
  std::size_t start = 0;
  for (std::size_t comma; (comma = joined.find(',', start)) != std::string::npos; start = comma + 1) {
    values.push_back(joined.substr(start, comma - start));
  }
  values.push_back(joined.substr(start));
  return values;
}

std::map<int, HTTPConnection*>& Running() {
  static std::map<int, HTTPConnection*> running;
  return running;
}

}  // namespace

// One transfer's fetch, by the number the page knows it by.
struct HTTPConnection {
  explicit HTTPConnection(HTTPTransfer& t) : transfer(t), id(static_cast<int>(t.id)) {}
  ~HTTPConnection() { Forget(); }
  void Advance();
  void Forget() {
    if (Running().erase(id) > 0) proud_fetch_forget(id);
  }

  HTTPTransfer& transfer;
  int id;
  bool sawHeaders = false;
  std::vector<char> buffer;
};

void HTTPConnectionDeleter::operator()(HTTPConnection* connection) const { delete connection; }

void HTTPConnection::Advance() {
  const int status = proud_fetch_status(id);
  if (status > 0 && !sawHeaders) {
    sawHeaders = true;
    const std::vector<std::string> declared = SplitValues(FetchText(id, 1));
    std::int64_t length = -1;
    if (declared.size() == 1 && FetchText(id, 2).empty() && ParseContentLength(declared.front(), length)) {
      transfer.length = length;
    }
  }
  if (const int available = proud_fetch_available(id); available > 0) {
    buffer.resize(static_cast<std::size_t>(available));
    proud_fetch_take(id, buffer.data());
    transfer.Receive(status, buffer.data(), buffer.size());
  }
  switch (proud_fetch_end(id)) {
    case FetchRunning: return;
    case FetchDone: transfer.Succeed(status, !FetchText(id, 2).empty(), SplitValues(FetchText(id, 1))); break;
    case FetchTimedOut: transfer.Fail(HTTPRequestStates::TimedOut, FetchText(id, 0)); break;
    case FetchConnectTimedOut: transfer.Fail(HTTPRequestStates::ConnectionTimedOut, FetchText(id, 0)); break;
    default: transfer.Fail(HTTPRequestStates::Error, FetchText(id, 0)); break;
  }
  Forget();
}

namespace HTTPTransport {

bool Start(HTTPTransfer& transfer) {
  std::string form = transfer.Form();
  std::string url = transfer.url;
  nlohmann::json headers = nlohmann::json::array();
  bool ownType = false;
  for (const auto& [name, value] : transfer.headers) {
    headers.push_back(nlohmann::json::array({name, value}));
    ownType = ownType || (name.size() == 12 && strncasecmp(name.c_str(), "Content-Type", 12) == 0);
  }
  if (!form.empty() && transfer.SendsFieldsInQuery()) {
    const std::size_t hash = url.find('#');
    const std::string fragment = hash == std::string::npos ? "" : url.substr(hash);
    url = url.substr(0, hash);
    url += (url.find('?') == std::string::npos ? "?" : url.back() == '?' ? "" : "&") + form + fragment;
    form.clear();
  } else if (!form.empty() && !ownType) {
    headers.push_back(nlohmann::json::array({"Content-Type", "application/x-www-form-urlencoded"}));
  }
  if (transfer.id > static_cast<std::uint64_t>(INT32_MAX)) return false;
  transfer.connection.reset(new HTTPConnection(transfer));
  const bool withBody = !form.empty() || transfer.method == HTTPMethods::Post || transfer.method == HTTPMethods::Put ||
                        transfer.method == HTTPMethods::Patch;
  if (!proud_fetch_start(transfer.connection->id, HTTPMethodName(transfer.method), url.c_str(), headers.dump().c_str(),
                         withBody ? form.c_str() : nullptr, static_cast<int>(std::min<long>(transfer.connectTimeoutMs, INT32_MAX)),
                         static_cast<int>(std::min<long>(transfer.timeoutMs, INT32_MAX)))) {
    return false;
  }
  Running().emplace(transfer.connection->id, transfer.connection.get());
  return true;
}

void Advance() {
  // Advancing a connection may end it, which takes it out of the running ones.
  std::vector<HTTPConnection*> running;
  for (const auto& [id, connection] : Running()) running.push_back(connection);
  for (HTTPConnection* connection : running) connection->Advance();
}

// The page cannot block: the news comes with the next animation frame.
void Wait(int) {}

}  // namespace HTTPTransport
}  // namespace Engine
