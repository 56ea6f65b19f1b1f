// The desktop's HTTP transport on libcurl's multi interface.
#include <curl/curl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/HttpTransfer.h"

namespace Engine {
namespace {

constexpr long kMaxRedirects = 10;
// Upper bound of curl's receive buffer for streamed requests: fewer, larger writes.
constexpr std::size_t kMaxStreamingBuffer = 512 * 1024;

// Owns libcurl's global setup and the one multi handle that all transfers share. The global init
// has to come before the multi handle is made, and the cleanup runs in reverse.
struct CurlState {
  CurlState() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~CurlState() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }
  CURLM* multi = nullptr;
};

CurlState& Curl() {
  static CurlState curl;
  return curl;
}

// Every Content-Length value of the final response, none when it has a Transfer-Encoding.
// curl reads a length such as "0x5" or "5x" as far as its digits go and ignores one beyond 64
// bits, so the declared values are handed over as they came.
std::vector<std::string> DeclaredLengths(CURL* easy, bool& chunked) {
  std::vector<std::string> declared;
  curl_header* header = nullptr;
  // Request -1 means the last one of a redirect chain, so headers of the redirecting responses are
  // not looked at.
  chunked = curl_easy_header(easy, "Transfer-Encoding", 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
  if (chunked || curl_easy_header(easy, "Content-Length", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return declared;
  // The amount counts the headers of this name: two Content-Length lines give two entries, which
  // lets BodyLengthProblem compare them.
  const std::size_t count = header->amount;
  for (std::size_t i = 0; i < count; ++i) {
    if (curl_easy_header(easy, "Content-Length", i, CURLH_HEADER, -1, &header) != CURLHE_OK) return {};
    declared.emplace_back(header->value);
  }
  return declared;
}

}  // namespace

// One transfer's curl handle.
struct HTTPConnection {
  explicit HTTPConnection(HTTPTransfer& t) : transfer(t) {}
  // The easy handle has to leave the multi handle before its cleanup, and the header list is freed
  // last because curl keeps using the caller's list instead of copying it.
  ~HTTPConnection() {
    Leave();
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }
  bool Start();
  void End(CURLcode result);
  void Leave();  // takes the handle out of the multi handle
  static size_t Write(char* data, size_t size, size_t count, void* self);
  static int Connected(void* self, char*, char*, int, int);

  HTTPTransfer& transfer;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  // curl writes here while the handle lives, so the buffer belongs to the connection and not to
  // Start.
  char errorText[CURL_ERROR_SIZE] = {};
  // Lets Leave run twice, from End and again from the destructor, while removing the handle once.
  bool inMulti = false;
  bool connected = false;  // a connection was made or reused and the request went out
};

void HTTPConnectionDeleter::operator()(HTTPConnection* connection) const { delete connection; }

// Sets up the handle and hands it to the multi handle; nothing is transferred until Advance runs.
// On false the transfer has not been told, so the caller has to report the failure, as
// HTTPRequest::Send does.
bool HTTPConnection::Start() {
  easy = curl_easy_init();
  if (!easy) return false;
  const HTTPTransfer& t = transfer;
  std::string form = t.Form();
  std::string target = t.url;
  // The URL API joins the fields to a query that may already be there: "/a?x=1" with the form
  // "y=2" becomes "/a?x=1&y=2". The form is then cleared so that it is not sent as a body too.
  if (!form.empty() && t.SendsFieldsInQuery()) {
    CURLU* parts = curl_url();
    char* joined = nullptr;
    if (parts && curl_url_set(parts, CURLUPART_URL, t.url.c_str(), 0) == CURLUE_OK &&
        curl_url_set(parts, CURLUPART_QUERY, form.c_str(), CURLU_APPENDQUERY) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_URL, &joined, 0) == CURLUE_OK) {
      target = joined;
    }
    curl_free(joined);
    curl_url_cleanup(parts);
    form.clear();
  }

  curl_easy_setopt(easy, CURLOPT_URL, target.c_str());
  // Advance gets from a finished easy handle back to its connection through this pointer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HTTPConnection::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  // curl calls this once a connection is ready and just before the request is sent, which is how
  // End can tell the two kinds of timeout apart.
  curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &HTTPConnection::Connected);
  curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
  // Set for the first address and for redirects alike, so a redirect cannot lead to another scheme
  // such as file.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // A timeout of 0 leaves curl's own default in place.
  if (t.connectTimeoutMs > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, t.connectTimeoutMs);
  if (t.timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t.timeoutMs);
  // A fragment size of 1 still gets CURL_MAX_WRITE_SIZE, and one of 1 MiB gets 512 KiB; Receive
  // cuts the data into exact fragments later.
  if (t.fragmentSize > 0) {
    curl_easy_setopt(
        easy, CURLOPT_BUFFERSIZE,
        static_cast<long>(std::clamp<std::size_t>(t.fragmentSize, CURL_MAX_WRITE_SIZE, kMaxStreamingBuffer)));
  }

  switch (t.method) {
    case HTTPMethods::Get: break;
    case HTTPMethods::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
    case HTTPMethods::Delete:
      if (form.empty()) break;
      [[fallthrough]];
    case HTTPMethods::Post:
    case HTTPMethods::Put:
    case HTTPMethods::Patch:
      // The size has to be set before COPYPOSTFIELDS, which copies that many bytes at once; the
      // copy is needed because form ends with this method. An empty form sends an empty body.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
      break;
  }
  // Post fields make curl send POST, and a DELETE without fields would go out as GET, so the verb
  // is replaced here.
  if (t.method == HTTPMethods::Put || t.method == HTTPMethods::Delete || t.method == HTTPMethods::Patch) {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HTTPMethodName(t.method));
  }

  // curl may add an Expect header of its own to larger bodies. "Expect:" without a value removes
  // it, but only when the caller set none, in whatever letter case.
  bool ownExpect = false;
  for (const auto& [name, value] : t.headers) {
    // "Name;" is curl's way of sending a header with an empty value.
    headerList = curl_slist_append(headerList, (value.empty() ? name + ';' : name + ": " + value).c_str());
    ownExpect = ownExpect || curl_strequal(name.c_str(), "Expect");
  }
  if (!ownExpect) headerList = curl_slist_append(headerList, "Expect:");  // no 100-continue round trip
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
  if (curl_multi_add_handle(Curl().multi, easy) != CURLM_OK) return false;
  inMulti = true;
  return true;
}

// Ends the transfer after curl is done with it. The easy handle stays alive after Leave, so status
// and headers can still be read. Succeed and Fail only mark the end as pending; no user callback
// runs here that could delete this connection.
void HTTPConnection::End(CURLcode result) {
  Leave();
  if (result == CURLE_OK) {
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    bool chunked = false;
    const std::vector<std::string> declared = DeclaredLengths(easy, chunked);
    transfer.Succeed(static_cast<int>(code), chunked, declared);
    return;
  }
  HTTPRequestStates state = HTTPRequestStates::Error;
  // curl has one code for both timeouts; connected tells whether the request had got as far as
  // being sent.
  if (result == CURLE_OPERATION_TIMEDOUT) {
    state = connected ? HTTPRequestStates::TimedOut : HTTPRequestStates::ConnectionTimedOut;
  }
  // curl may leave the buffer empty, in which case the general text for the code is used.
  transfer.Fail(state, errorText[0] ? errorText : curl_easy_strerror(result));
}

void HTTPConnection::Leave() {
  if (!inMulti) return;
  curl_multi_remove_handle(Curl().multi, easy);
  inMulti = false;
}

// Passes a piece of the body on with the current status and the expected length, -1 when unknown.
// Returning anything but the full byte count would make curl abort the transfer.
size_t HTTPConnection::Write(char* data, size_t size, size_t count, void* self) {
  auto* c = static_cast<HTTPConnection*>(self);
  long code = 0;
  curl_easy_getinfo(c->easy, CURLINFO_RESPONSE_CODE, &code);
  curl_off_t length = -1;
  curl_easy_getinfo(c->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  c->transfer.length = length;
  c->transfer.Receive(static_cast<int>(code), data, size * count);
  return size * count;
}

int HTTPConnection::Connected(void* self, char*, char*, int, int) {
  static_cast<HTTPConnection*>(self)->connected = true;
  return CURL_PREREQFUNC_OK;
}

namespace HTTPTransport {

bool Start(HTTPTransfer& transfer) {
  transfer.connection.reset(new HTTPConnection(transfer));
  return transfer.connection->Start();
}

// Moves all transfers on without waiting, then ends the finished ones. Write and Connected are
// called from inside curl_multi_perform.
void Advance() {
  CURLM* multi = Curl().multi;
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Copied before End, because the message is no longer valid once its handle has left the multi
    // handle.
    const CURLcode result = message->data.result;
    HTTPConnection* connection = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
    connection->End(result);
  }
}

// Sleeps until a socket is ready or the time is up; the data itself is only moved by Advance.
void Wait(int maxMilliseconds) { curl_multi_poll(Curl().multi, nullptr, 0, maxMilliseconds, nullptr); }

}  // namespace HTTPTransport
}  // namespace Engine
