/*
 * Runs one HTTP request at a time from settings that stay stored between runs. Execute builds the
 * request and sends it; its callback sorts the outcome into OnFinished or OnFailed, which raise
 * the matching event. A non-null request is what marks the client as active, so each path that
 * ends a request goes through Release.
 */
#include "stagetools/network/RestClient.h"

#include "platform/engine/Log.h"
#include "platform/services/Uri.h"

namespace StageTools::Network {
namespace {

// Searches linearly to keep the order of first insertion: setting a, b and then a again changes a
// in place, still ahead of b.
void SetEntry(std::vector<std::pair<std::string, std::string>>& entries, const std::string& key,
              const std::string& value) {
  for (auto& entry : entries) {
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  }
  entries.emplace_back(key, value);
}

}  // namespace

RestClient::RestClient(std::string url, Network::HttpMethod httpMethod, double connectionTimeout, double timeout)
    : url(std::move(url)), httpMethod(httpMethod), connectionTimeout(connectionTimeout), timeout(timeout) {}

void RestClient::AddField(const std::string& key, const std::string& value) { SetEntry(parameters, key, value); }

void RestClient::AddHeader(const std::string& key, const std::string& value) { SetEntry(headers, key, value); }

void RestClient::Execute() {
  // A call made while a request is still held replaces that request instead of running beside it.
  if (IsActive()) Cancel();
  Engine::Uri uri;
  std::string error;
  // A url that does not parse fails before a request is created, so Failed handlers run before
  // Execute returns.
  if (!Engine::Uri::TryParse(url, uri, error)) {
    Engine::Log::Info("StageTools [RestClient.Execute]: uri = new Uri(\"" + url + "\"): " + error);
    OnFailed(NetworkError::InvalidUrl);
    return;
  }
  request = std::make_unique<Engine::HTTPRequest>(uri, HttpMethodToHTTPMethods(httpMethod));
  request->SetConnectTimeout(connectionTimeout);
  request->SetTimeout(timeout);
  request->SetCallback(
      [this](Engine::HTTPRequest& r, Engine::HTTPResponse* response) { RequestCallbackHandler(r, response); });
  for (const auto& [key, value] : parameters) request->AddField(key, value);
  for (const auto& [key, value] : headers) request->AddHeader(key, value);
  request->Send();
}

void RestClient::Cancel() {
  if (request) {
    const Engine::HTTPRequestStates state = request->State();
    // A request in another state has nothing left to abort and is only released.
    if (state == Engine::HTTPRequestStates::Queued || state == Engine::HTTPRequestStates::Processing) {
      request->Abort();
    }
  }
  Release();
}

Engine::HTTPMethods RestClient::HttpMethodToHTTPMethods(Network::HttpMethod method) const {
  switch (method) {
    case Network::HttpMethod::Head: return Engine::HTTPMethods::Head;
    case Network::HttpMethod::Post: return Engine::HTTPMethods::Post;
    case Network::HttpMethod::Put: return Engine::HTTPMethods::Put;
    case Network::HttpMethod::Delete: return Engine::HTTPMethods::Delete;
    case Network::HttpMethod::Patch: return Engine::HTTPMethods::Patch;
    // Get lands here, and so does a value outside the enum.
    default: return Engine::HTTPMethods::Get;
  }
}

void RestClient::Release() {
  if (!request) return;
  // Detached before the request is destroyed, so its teardown cannot call back into this client.
  request->SetCallback({});
  request.reset();
}

void RestClient::RequestCallbackHandler(Engine::HTTPRequest& r, Engine::HTTPResponse* response) {
  // The four failure states return early, and other states go on to the response. The HTTP status
  // is not examined here, so a 404 that comes with a response is raised through Finished, not
  // Failed.
  switch (r.State()) {
    case Engine::HTTPRequestStates::Error: return OnFailed(NetworkError::Error);
    case Engine::HTTPRequestStates::Aborted: return OnFailed(NetworkError::Abort);
    case Engine::HTTPRequestStates::ConnectionTimedOut: return OnFailed(NetworkError::ConnectionTimeout);
    case Engine::HTTPRequestStates::TimedOut: return OnFailed(NetworkError::Timeout);
    default: break;
  }
  if (response) {
    ProcessResponse(*response);
  } else {
    OnFailed(NetworkError::NullResponse);
  }
}

void RestClient::ProcessResponse(Engine::HTTPResponse& response) {
  // Copied: Release() in OnFinished disposes of the response.
  const std::string text = response.DataAsText();
  OnFinished(response.StatusCode(), text);
}

void RestClient::OnFailed(NetworkError error) {
  Release();
  Failed.Invoke(error);
}

void RestClient::OnFinished(std::int32_t statusCode, const std::string& responseText) {
  Release();
  Finished.Invoke(statusCode, responseText);
}

}  // namespace StageTools::Network
