// HTTP in the browser build: not available yet. Every request that is sent ends in Error at the
// next Poll() (logged as on the desktop when a request cannot be set up), so the application
// behaves as without a connection.
#include <map>

#include "platform/engine/Log.h"
#include "platform/services/HttpClient.h"

namespace Engine {

struct HTTPTransfer {
  HTTPTransfer(const Uri& uri) : url(uri.Text()) {}
  std::string url;
  HTTPRequest::OnRequestFinishedDelegate callback;
  HTTPRequestStates state = HTTPRequestStates::Initial;
  std::uint64_t id = 0;
};

namespace {

struct ClientState {
  std::map<std::uint64_t, HTTPTransfer*> pending;  // sent, callback not yet raised
  std::map<std::uint64_t, HTTPRequest*> owners;
  std::uint64_t lastId = 0;
  bool polling = false;
};

ClientState& Client() {
  static ClientState client;
  return client;
}

}  // namespace

HTTPRequest::HTTPRequest(const Uri& uri, HTTPMethods) : transfer(std::make_unique<HTTPTransfer>(uri)) {}

HTTPRequest::~HTTPRequest() {
  Client().pending.erase(transfer->id);
  Client().owners.erase(transfer->id);
}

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
  client.pending.emplace(transfer->id, transfer.get());
  client.owners.emplace(transfer->id, this);
  Log::Info("HTTP " + transfer->url + ": the request could not be set up (no HTTP in the browser build)");
}

void HTTPRequest::Abort() {}

void HTTPClient::Poll() {
  ClientState& client = Client();
  if (client.polling) return;
  client.polling = true;
  while (!client.pending.empty()) {
    const auto [id, t] = *client.pending.begin();
    client.pending.erase(client.pending.begin());
    if (t->callback) {
      auto handler = t->callback;
      handler(*client.owners.at(id), nullptr);
    }
  }
  client.polling = false;
}

void HTTPClient::Wait(int) {}

}  // namespace Engine
