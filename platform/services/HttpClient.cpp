#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

constexpr long kMaxRedirects = 10;
// Upper bound of curl's receive buffer for streamed requests: fewer, larger writes.
constexpr std::size_t kMaxStreamingBuffer = 512 * 1024;

long Milliseconds(double seconds) {
  if (!(seconds > 0.0)) return 0;
  const double ms = std::ceil(seconds * 1000.0);
  return ms >= static_cast<double>(LONG_MAX) ? LONG_MAX : std::max(1L, static_cast<long>(ms));
}

const char* MethodName(HTTPMethods method) {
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

bool SendsFieldsInQuery(HTTPMethods method) { return method == HTTPMethods::Get || method == HTTPMethods::Head; }

std::string Escape(CURL* easy, const std::string& text) {
  char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
  std::string result = escaped ? escaped : "";
  curl_free(escaped);
  return result;
}

// A Content-Length value: digits only (around optional blanks), within 64 bits.
bool ParseContentLength(const std::string& text, curl_off_t& length) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const std::size_t last = text.find_last_not_of(" \t");
  length = 0;
  for (std::size_t i = first; i <= last; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    if (length > (std::numeric_limits<curl_off_t>::max() - (c - '0')) / 10) return false;
    length = length * 10 + (c - '0');
  }
  return true;
}

// Why a body that curl took as complete is not the body the final response declared; empty
// when it is. curl reads a length such as "0x5" or "5x" as far as its digits go and ignores
// one beyond 64 bits, so the declared values are checked here.
std::string BodyLengthProblem(CURL* easy, HTTPMethods method, long status, std::int64_t received) {
  if (method == HTTPMethods::Head || status == 204 || status == 304 || status < 200) return {};
  curl_header* header = nullptr;
  if (curl_easy_header(easy, "Transfer-Encoding", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) return {};
  if (curl_easy_header(easy, "Content-Length", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return {};
  const std::size_t count = header->amount;
  curl_off_t declared = -1;
  for (std::size_t i = 0; i < count; ++i) {
    if (curl_easy_header(easy, "Content-Length", i, CURLH_HEADER, -1, &header) != CURLHE_OK) return {};
    curl_off_t length = 0;
    if (!ParseContentLength(header->value, length)) {
      return std::string("the declared body length \"") + header->value + "\" is not a number";
    }
    if (declared >= 0 && length != declared) return "the response declares two different body lengths";
    declared = length;
  }
  if (received == declared) return {};
  return "the body has " + std::to_string(received) + " bytes instead of the declared " + std::to_string(declared);
}

}  // namespace

// The state of one request and its curl handle.
struct HTTPTransfer {
  HTTPTransfer(HTTPRequest& owner, const Uri& uri, HTTPMethods method)
      : owner(owner), url(uri.Text()), method(method) {}
  ~HTTPTransfer();

  bool Start();
  void End(CURLcode result);
  void Leave();  // takes the handle out of the multi handle
  std::int64_t Length() const;
  bool ProgressDue() const;
  bool FragmentsDue() const;
  bool CallbackDue() const { return endPending || ProgressDue() || FragmentsDue(); }
  static size_t Write(char* data, size_t size, size_t count, void* self);
  static int Connected(void* self, char*, char*, int, int);

  HTTPRequest& owner;
  std::uint64_t id = 0;  // key in the client's registry once sent
  std::string url;
  HTTPMethods method;
  long connectTimeoutMs = 0;
  long timeoutMs = 0;
  std::size_t fragmentSize = 0;  // 0: the body is collected as text
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<std::pair<std::string, std::string>> headers;
  HTTPRequest::OnRequestFinishedDelegate callback;
  HTTPRequest::OnDownloadProgressDelegate onProgress;

  HTTPRequestStates state = HTTPRequestStates::Initial;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  bool inMulti = false;
  bool connected = false;   // a connection was made or reused and the request went out
  bool endPending = false;  // ended; the final callback is still due
  bool hasResponse = false;
  HTTPResponse response;
  std::vector<std::uint8_t> fragment;  // the streamed fragment being filled
  std::int64_t downloaded = 0;
  std::int64_t reportedDownloaded = 0;
};

namespace {

struct ClientState {
  ClientState() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~ClientState() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }
  HTTPTransfer* Find(std::uint64_t id) const {
    auto it = transfers.find(id);
    return it == transfers.end() ? nullptr : it->second;
  }

  CURLM* multi = nullptr;
  std::map<std::uint64_t, HTTPTransfer*> transfers;  // sent and not yet disposed, by send order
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
    handler(t->owner, t->downloaded, t->Length());
    t = client.Find(id);
  }
  if (t && t->FragmentsDue()) {
    auto handler = t->callback;
    handler(t->owner, &t->response);
    t = client.Find(id);
  }
  if (t && t->endPending) {
    t->endPending = false;
    if (t->callback) {
      auto handler = t->callback;
      const bool finished = t->state == HTTPRequestStates::Finished && t->hasResponse;
      handler(t->owner, finished ? &t->response : nullptr);
    }
  }
}

}  // namespace

HTTPTransfer::~HTTPTransfer() {
  Leave();
  if (easy) curl_easy_cleanup(easy);
  curl_slist_free_all(headerList);
}

bool HTTPTransfer::Start() {
  easy = curl_easy_init();
  if (!easy) return false;

  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += Escape(easy, name) + '=' + Escape(easy, value);
  }
  std::string target = url;
  if (!form.empty() && SendsFieldsInQuery(method)) {
    CURLU* parts = curl_url();
    char* joined = nullptr;
    if (parts && curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_set(parts, CURLUPART_QUERY, form.c_str(), CURLU_APPENDQUERY) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_URL, &joined, 0) == CURLUE_OK) {
      target = joined;
    }
    curl_free(joined);
    curl_url_cleanup(parts);
    form.clear();
  }

  curl_easy_setopt(easy, CURLOPT_URL, target.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HTTPTransfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &HTTPTransfer::Connected);
  curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  if (connectTimeoutMs > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
  if (timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  if (fragmentSize > 0) {
    curl_easy_setopt(
        easy, CURLOPT_BUFFERSIZE,
        static_cast<long>(std::clamp<std::size_t>(fragmentSize, CURL_MAX_WRITE_SIZE, kMaxStreamingBuffer)));
  }

  switch (method) {
    case HTTPMethods::Get: break;
    case HTTPMethods::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
    case HTTPMethods::Delete:
      if (form.empty()) break;
      [[fallthrough]];
    case HTTPMethods::Post:
    case HTTPMethods::Put:
    case HTTPMethods::Patch:
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
      break;
  }
  if (method == HTTPMethods::Put || method == HTTPMethods::Delete || method == HTTPMethods::Patch) {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, MethodName(method));
  }

  bool ownExpect = false;
  for (const auto& [name, value] : headers) {
    // "Name;" is curl's way of sending a header with an empty value.
    headerList = curl_slist_append(headerList, (value.empty() ? name + ';' : name + ": " + value).c_str());
    ownExpect = ownExpect || curl_strequal(name.c_str(), "Expect");
  }
  if (!ownExpect) headerList = curl_slist_append(headerList, "Expect:");  // no 100-continue round trip
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
  return true;
}

void HTTPTransfer::End(CURLcode result) {
  Leave();
  long code = 0;
  if (result == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
  const std::string lengthProblem = result == CURLE_OK ? BodyLengthProblem(easy, method, code, downloaded) : "";
  if (!lengthProblem.empty()) {
    state = HTTPRequestStates::Error;
    Log::Info(std::string("HTTP ") + MethodName(method) + " " + url + ": " + lengthProblem);
  } else if (result == CURLE_OK) {
    state = HTTPRequestStates::Finished;
    response.statusCode = static_cast<int>(code);
    hasResponse = code > 0;
    if (fragmentSize > 0) {
      if (!fragment.empty()) response.fragments.push_back(std::move(fragment));
      response.streamingFinished = true;
    }
  } else {
    if (result == CURLE_OPERATION_TIMEDOUT) {
      state = connected ? HTTPRequestStates::TimedOut : HTTPRequestStates::ConnectionTimedOut;
    } else {
      state = HTTPRequestStates::Error;
    }
    Log::Info(std::string("HTTP ") + MethodName(method) + " " + url + ": " +
              (errorText[0] ? errorText : curl_easy_strerror(result)));
  }
  endPending = true;
}

void HTTPTransfer::Leave() {
  if (!inMulti) return;
  curl_multi_remove_handle(Client().multi, easy);
  inMulti = false;
}

std::int64_t HTTPTransfer::Length() const {
  curl_off_t length = -1;
  if (easy) curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length;
}

bool HTTPTransfer::ProgressDue() const {
  return onProgress && downloaded != reportedDownloaded &&
         (state == HTTPRequestStates::Processing || state == HTTPRequestStates::Finished);
}

bool HTTPTransfer::FragmentsDue() const {
  return callback && state == HTTPRequestStates::Processing && !response.fragments.empty();
}

size_t HTTPTransfer::Write(char* data, size_t size, size_t count, void* self) {
  auto* t = static_cast<HTTPTransfer*>(self);
  const size_t total = size * count;
  if (!t->hasResponse) {
    long code = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
    t->response.statusCode = static_cast<int>(code);
    t->hasResponse = true;
  }
  t->downloaded += static_cast<std::int64_t>(total);
  if (t->fragmentSize == 0) {
    t->response.body.append(data, total);
    return total;
  }
  size_t left = total;
  while (left > 0) {
    if (t->fragment.capacity() < t->fragmentSize) t->fragment.reserve(t->fragmentSize);
    const size_t take = std::min(left, t->fragmentSize - t->fragment.size());
    t->fragment.insert(t->fragment.end(), data, data + take);
    data += take;
    left -= take;
    if (t->fragment.size() == t->fragmentSize) t->response.fragments.push_back(std::exchange(t->fragment, {}));
  }
  return total;
}

int HTTPTransfer::Connected(void* self, char*, char*, int, int) {
  static_cast<HTTPTransfer*>(self)->connected = true;
  return CURL_PREREQFUNC_OK;
}

HTTPRequest::HTTPRequest(const Uri& uri, HTTPMethods method)
    : transfer(std::make_unique<HTTPTransfer>(*this, uri, method)) {}

HTTPRequest::~HTTPRequest() {
  if (transfer->id != 0) Client().transfers.erase(transfer->id);
}

void HTTPRequest::SetConnectTimeout(double seconds) { transfer->connectTimeoutMs = Milliseconds(seconds); }
void HTTPRequest::SetTimeout(double seconds) { transfer->timeoutMs = Milliseconds(seconds); }
void HTTPRequest::EnableStreaming(std::size_t fragmentSize) {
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
  if (t.state != HTTPRequestStates::Initial) return;
  if (World* world = World::CurrentOrNull()) world->Subsystem<HTTPPolling>();
  ClientState& client = Client();
  t.id = ++client.lastId;
  client.transfers.emplace(t.id, &t);
  if (!t.Start() || curl_multi_add_handle(client.multi, t.easy) != CURLM_OK) {
    Log::Info(std::string("HTTP ") + MethodName(t.method) + " " + t.url + ": the request could not be set up");
    t.state = HTTPRequestStates::Error;
    t.endPending = true;
    return;
  }
  t.inMulti = true;
  t.state = HTTPRequestStates::Queued;
}

void HTTPRequest::Abort() {
  HTTPTransfer& t = *transfer;
  if (t.state != HTTPRequestStates::Queued && t.state != HTTPRequestStates::Processing) return;
  t.Leave();
  t.state = HTTPRequestStates::Aborted;
  t.endPending = true;
}

void HTTPClient::Poll() {
  ClientState& client = Client();
  if (client.polling) return;
  struct PollingFlag {
    bool& flag;
    explicit PollingFlag(bool& f) : flag(f) { flag = true; }
    ~PollingFlag() { flag = false; }
  } polling(client.polling);
  int running = 0;
  curl_multi_perform(client.multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(client.multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const CURLcode result = message->data.result;
    HTTPTransfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    t->End(result);
  }
  std::vector<std::uint64_t> due;
  for (auto& [id, t] : client.transfers) {
    if (t->state == HTTPRequestStates::Queued) t->state = HTTPRequestStates::Processing;
    if (t->CallbackDue()) due.push_back(id);
  }
  // Callbacks may send, abort or dispose of any request, this one included.
  for (std::uint64_t id : due) Deliver(client, id);
}

void HTTPClient::Wait(int maxMilliseconds) {
  ClientState& client = Client();
  for (auto& [id, t] : client.transfers) {
    if (t->CallbackDue()) return;
  }
  curl_multi_poll(client.multi, nullptr, 0, std::max(0, maxMilliseconds), nullptr);
}

}  // namespace Engine
