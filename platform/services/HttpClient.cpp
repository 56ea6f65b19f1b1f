/*
 * Carries HTTP requests from Send to their callbacks. Send registers the transfer under an id and
 * starts it; Poll advances the transport, which fills transfers through Receive and ends them
 * through Succeed or Fail. Those calls only record what is due: user callbacks run from Poll
 * alone, through Deliver. A transfer stays registered until its HTTPRequest is destroyed.
 */
#include "platform/services/HttpClient.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/HttpTransfer.h"

namespace Engine {
namespace {

// Rounds up, so 0.0004 s becomes 1 ms and not 0, which would mean that no timeout is set. Zero,
// negative values and NaN give 0; huge values are capped at LONG_MAX.
long Milliseconds(double seconds) {
  if (!(seconds > 0.0)) return 0;
  const double ms = std::ceil(seconds * 1000.0);
  return ms >= static_cast<double>(LONG_MAX) ? LONG_MAX : std::max(1L, static_cast<long>(ms));
}

// Percent-encodes all but the unreserved characters.
std::string Escape(const std::string& text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string result;
  for (const char c : text) {
    // Unsigned, so that bytes from 128 up give valid digit indexes: a space becomes "%20", the
    // byte 0xC3 "%C3".
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      result += c;
    } else {
      result += '%';
      result += digits[u >> 4];
      result += digits[u & 15];
    }
  }
  return result;
}

// The pointers are not owned; ~HTTPRequest removes its entry, so an id that is not found means a
// disposed request.
struct ClientState {
  HTTPTransfer* Find(std::uint64_t id) const {
    auto it = transfers.find(id);
    return it == transfers.end() ? nullptr : it->second;
  }

  std::map<std::uint64_t, HTTPTransfer*> transfers;  // sent and not yet disposed, by send order
  // The first id given out is 1; 0 stands for a transfer that was not sent, which ~HTTPRequest
  // relies on.
  std::uint64_t lastId = 0;
  bool polling = false;
};

ClientState& Client() {
  static ClientState client;
  return client;
}

// Polls the client once a frame in the world that sent a request.
struct HTTPPolling {
  explicit HTTPPolling(World& world) { world.AddSystem(FramePhase::Services, &HTTPClient::Poll); }
};

// Raises what is due for one request; stops as soon as a callback disposed of it.
void Deliver(ClientState& client, std::uint64_t id) {
  HTTPTransfer* t = client.Find(id);
  if (t && t->ProgressDue()) {
    t->reportedDownloaded = t->downloaded;
    auto handler = t->onProgress;
    handler(t->owner, t->downloaded, t->length);
    t = client.Find(id);
  }
  if (t && t->FragmentsDue()) {
    auto handler = t->callback;
    handler(t->owner, &t->response);
    t = client.Find(id);
  }
  if (t && t->endPending) {
    // Cleared before the callback, so the end is reported once.
    t->endPending = false;
    if (t->callback) {
      auto handler = t->callback;
      // An aborted or failed request gets a null response, even if part of the body had arrived.
      const bool finished = t->state == HTTPRequestStates::Finished && t->hasResponse;
      handler(t->owner, finished ? &t->response : nullptr);
    }
  }
}

}  // namespace

// Accepts decimal digits with blanks around them: " 12 " gives 12, while "1 2", "-5" and "0x5" are
// refused. Use length only on true, since a refused text may leave a partial value.
bool ParseContentLength(const std::string& text, std::int64_t& length) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const std::size_t last = text.find_last_not_of(" \t");
  length = 0;
  for (std::size_t i = first; i <= last; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    // Tests for overflow before multiplying. After 922337203685477580 the digit 7 still fits and
    // gives the largest 64-bit value; the digit 8 is refused.
    if (length > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) return false;
    length = length * 10 + (c - '0');
  }
  return true;
}

std::string BodyLengthProblem(HTTPMethods method, int status, bool chunked, const std::vector<std::string>& declared,
                              std::int64_t received) {
  // These responses have no body, or no declared length to compare with it.
  if (method == HTTPMethods::Head || status == 204 || status == 304 || status < 200 || chunked || declared.empty()) {
    return {};
  }
  std::int64_t expected = -1;
  for (const std::string& text : declared) {
    std::int64_t length = 0;
    if (!ParseContentLength(text, length)) return "the declared body length \"" + text + "\" is not a number";
    // Repeated lengths are accepted when they agree: "5" and "5" pass, "5" and "6" do not.
    if (expected >= 0 && length != expected) return "the response declares two different body lengths";
    expected = length;
  }
  if (received == expected) return {};
  return "the body has " + std::to_string(received) + " bytes instead of the declared " + std::to_string(expected);
}

const char* HTTPMethodName(HTTPMethods method) {
  switch (method) {
    case HTTPMethods::Head: return "HEAD";
    case HTTPMethods::Post: return "POST";
    case HTTPMethods::Put: return "PUT";
    case HTTPMethods::Delete: return "DELETE";
    case HTTPMethods::Patch: return "PATCH";
    case HTTPMethods::Get: break;
  }
  return "GET";
}

std::string HTTPTransfer::Form() const {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += Escape(name) + '=' + Escape(value);
  }
  return form;
}

void HTTPTransfer::Receive(int status, const char* data, std::size_t size) {
  if (!hasResponse) {
    response.statusCode = status;
    hasResponse = true;
  }
  downloaded += static_cast<std::int64_t>(size);
  if (fragmentSize == 0) {
    response.body.append(data, size);
    return;
  }
  // With a fragment size of 4, ten bytes give two full fragments and leave two bytes in fragment
  // for the next call or for Succeed.
  while (size > 0) {
    if (fragment.capacity() < fragmentSize) fragment.reserve(fragmentSize);
    const std::size_t take = std::min(size, fragmentSize - fragment.size());
    fragment.insert(fragment.end(), data, data + take);
    data += take;
    size -= take;
    if (fragment.size() == fragmentSize) response.fragments.push_back(std::exchange(fragment, {}));
  }
}

void HTTPTransfer::Succeed(int status, bool chunked, const std::vector<std::string>& declared) {
  const std::string problem = BodyLengthProblem(method, status, chunked, declared, downloaded);
  if (!problem.empty()) {
    Fail(HTTPRequestStates::Error, problem);
    return;
  }
  state = HTTPRequestStates::Finished;
  response.statusCode = status;
  // Set here too, because Receive does not run for a response without a body.
  hasResponse = status > 0;
  if (fragmentSize > 0) {
    // The rest that did not fill a fragment goes out as a shorter last one.
    if (!fragment.empty()) response.fragments.push_back(std::move(fragment));
    response.streamingFinished = true;
  }
  endPending = true;
}

void HTTPTransfer::Fail(HTTPRequestStates ended, const std::string& reason) {
  state = ended;
  Log::Info(std::string("HTTP ") + HTTPMethodName(method) + " " + url + ": " + reason);
  endPending = true;
}

bool HTTPTransfer::ProgressDue() const {
  return onProgress && downloaded != reportedDownloaded &&
         (state == HTTPRequestStates::Processing || state == HTTPRequestStates::Finished);
}

bool HTTPTransfer::FragmentsDue() const {
  // Fragments left at the finish arrive with the end callback instead. Deliver does not empty the
  // list, so the callback repeats at later polls until the fragments are taken out.
  return callback && state == HTTPRequestStates::Processing && !response.fragments.empty();
}

HTTPRequest::HTTPRequest(const Uri& uri, HTTPMethods method)
    : transfer(std::make_unique<HTTPTransfer>(*this, uri, method)) {}

HTTPRequest::~HTTPRequest() {
  if (transfer->id != 0) Client().transfers.erase(transfer->id);
}

void HTTPRequest::SetConnectTimeout(double seconds) { transfer->connectTimeoutMs = Milliseconds(seconds); }
void HTTPRequest::SetTimeout(double seconds) { transfer->timeoutMs = Milliseconds(seconds); }
void HTTPRequest::EnableStreaming(std::size_t fragmentSize) {
  // At least 1, because Receive takes 0 to mean that the body is not streamed.
  transfer->fragmentSize = std::max<std::size_t>(1, fragmentSize);
}
void HTTPRequest::AddField(const std::string& name, const std::string& value) {
  transfer->fields.emplace_back(name, value);
}
void HTTPRequest::AddHeader(const std::string& name, const std::string& value) {
  transfer->headers.emplace_back(name, value);
}
void HTTPRequest::SetCallback(OnRequestFinishedDelegate callback) { transfer->callback = std::move(callback); }
void HTTPRequest::SetOnProgress(OnDownloadProgressDelegate callback) { transfer->onProgress = std::move(callback); }
HTTPRequestStates HTTPRequest::State() const { return transfer->state; }

void HTTPRequest::Send() {
  HTTPTransfer& t = *transfer;
  // A request can be sent once; later calls do nothing.
  if (t.state != HTTPRequestStates::Initial) return;
  if (World* world = World::CurrentOrNull()) world->Subsystem<HTTPPolling>();
  ClientState& client = Client();
  t.id = ++client.lastId;
  client.transfers.emplace(t.id, &t);
  // The transfer is registered already, so a failed start reaches the callback through Poll and
  // not from inside Send.
  if (!HTTPTransport::Start(t)) {
    t.connection.reset();
    t.Fail(HTTPRequestStates::Error, "the request could not be set up");
    return;
  }
  t.state = HTTPRequestStates::Queued;
}

void HTTPRequest::Abort() {
  HTTPTransfer& t = *transfer;
  if (t.state != HTTPRequestStates::Queued && t.state != HTTPRequestStates::Processing) return;
  // Dropping the connection stops the transfer at once; the callback hears of it later, from
  // Deliver.
  t.connection.reset();
  t.state = HTTPRequestStates::Aborted;
  t.endPending = true;
}

void HTTPClient::Poll() {
  ClientState& client = Client();
  // A callback that calls Poll returns here at once; PollingFlag resets the flag even when a
  // callback throws.
  if (client.polling) return;
  struct PollingFlag {
    bool& flag;
    explicit PollingFlag(bool& f) : flag(f) { flag = true; }
    ~PollingFlag() { flag = false; }
  } polling(client.polling);
  HTTPTransport::Advance();
  // Ids are collected first because callbacks may change the map, which must not happen while it
  // is iterated. A request sent by a callback waits for the next Poll.
  std::vector<std::uint64_t> due;
  for (auto& [id, t] : client.transfers) {
    // A transfer that ended within this same Advance is no longer Queued and keeps its final
    // state.
    if (t->state == HTTPRequestStates::Queued) t->state = HTTPRequestStates::Processing;
    if (t->CallbackDue()) due.push_back(id);
  }
  // Callbacks may send, abort or dispose of any request, this one included.
  for (std::uint64_t id : due) Deliver(client, id);
}

void HTTPClient::Wait(int maxMilliseconds) {
  for (auto& [id, t] : Client().transfers) {
    // Something is ready to deliver, so sleeping would only delay it.
    if (t->CallbackDue()) return;
  }
  HTTPTransport::Wait(std::max(0, maxMilliseconds));
}

}  // namespace Engine
