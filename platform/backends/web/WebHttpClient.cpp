// HTTP in the browser build: not available yet. Every request that is sent ends in Error, its
// callback raised at the next Poll() (logged as on the desktop when a request cannot be set
// up), so the application behaves as without a connection.
#include <map>

#include "platform/engine/Log.h"
#include "platform/services/HttpClient.h"

namespace Engine {

struct HTTPTransfer {
  HTTPTransfer(HTTPRequest& request, const Uri& uri) : owner(request), url(uri.Text()) {}
  HTTPRequest& owner;
  std::string url;
  HTTPRequest::OnRequestFinishedDelegate callback;
  HTTPRequestStates state = HTTPRequestStates::Initial;
  std::uint64_t id = 0;  // key among the due callbacks once sent
};

namespace {

struct ClientState {
  std::map<std::uint64_t, HTTPTransfer*> due;  // sent, callback not yet raised, by send order
  std::uint64_t lastId = 0;
  bool polling = false;
};

ClientState& Client() {
  static ClientState client;
  return client;
}

}  // namespace

HTTPRequest::HTTPRequest(const Uri& uri, HTTPMethods) : transfer(std::make_unique<HTTPTransfer>(*this, uri)) {}

HTTPRequest::~HTTPRequest() { Client().due.erase(transfer->id); }

void HTTPRequest::SetConnectTimeout(double) {}
void HTTPRequest::SetTimeout(double) {}
void HTTPRequest::EnableStreaming(std::size_t) {}
void HTTPRequest::AddField(const std::string&, const std::string&) {}
void HTTPRequest::AddHeader(const std::string&, const std::string&) {}
void HTTPRequest::SetCallback(OnRequestFinishedDelegate callback) { transfer->callback = std::move(callback); }
void HTTPRequest::SetOnProgress(OnDownloadProgressDelegate) {}
HTTPRequestStates HTTPRequest::State() const { return transfer->state; }

void HTTPRequest::Send() {
  if (transfer->state != HTTPRequestStates::Initial) return;
  ClientState& client = Client();
  transfer->id = ++client.lastId;
  transfer->state = HTTPRequestStates::Error;
  client.due.emplace(transfer->id, transfer.get());
  Log::Info("HTTP " + transfer->url + ": the request could not be set up (no HTTP in the browser build)");
}

// A sent request has already ended.
void HTTPRequest::Abort() {}

void HTTPClient::Poll() {
  ClientState& client = Client();
  if (client.polling) return;
  client.polling = true;
  // Callbacks may send or dispose of any request, this one included.
  while (!client.due.empty()) {
    HTTPTransfer* t = client.due.begin()->second;
    client.due.erase(client.due.begin());
    if (t->callback) {
      auto handler = t->callback;
      handler(t->owner, nullptr);
    }
  }
  client.polling = false;
}

void HTTPClient::Wait(int) {}

}  // namespace Engine
