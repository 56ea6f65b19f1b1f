#pragma once
// Sends one configurable HTTP request and reports the status code with the body as text, or
// a NetworkError. The request is released before either event is raised, so a handler may
// call Execute() again. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/services/HttpClient.h"

namespace StageTools::Network {

enum class HttpMethod : std::uint8_t { Get = 0, Head = 1, Post = 2, Put = 3, Delete = 4, Patch = 5 };

enum class NetworkError : std::uint8_t {
  ConnectionTimeout = 0,
  Timeout = 1,
  Abort = 2,
  Error = 3,
  InvalidUrl = 4,
  NullResponse = 5,
};

using SuccessCallDelegate = std::function<void(std::int32_t statusCode, const std::string& responseText)>;
using FailCallDelegate = std::function<void(NetworkError error)>;

class RestClient {
 public:
  // Timeouts in seconds; 0 or less leaves the HTTP client's default.
  RestClient(std::string url, Network::HttpMethod httpMethod, double connectionTimeout, double timeout);
  // Drops a request in flight without any event.
  virtual ~RestClient() = default;
  RestClient(const RestClient&) = delete;
  RestClient& operator=(const RestClient&) = delete;

  Engine::Event<std::int32_t, const std::string&> Finished;
  Engine::Event<NetworkError> Failed;

  virtual const std::string& Url() const { return url; }
  virtual void SetUrl(const std::string& value) { url = value; }
  virtual Network::HttpMethod HttpMethod() const { return httpMethod; }
  virtual void SetHttpMethod(Network::HttpMethod value) { httpMethod = value; }
  virtual double ConnectionTimeout() const { return connectionTimeout; }
  virtual void SetConnectionTimeout(double value) { connectionTimeout = value; }
  virtual double Timeout() const { return timeout; }
  virtual void SetTimeout(double value) { timeout = value; }
  // Set or overwrite one form field or header; both persist across executions.
  virtual void AddField(const std::string& key, const std::string& value);
  virtual void AddHeader(const std::string& key, const std::string& value);
  virtual void Execute();
  virtual bool IsActive() const { return request != nullptr; }
  // Stops the request in flight; raises nothing.
  virtual void Cancel();
  virtual Engine::HTTPMethods HttpMethodToHTTPMethods(Network::HttpMethod method) const;

 protected:
  virtual void Release();
  virtual void RequestCallbackHandler(Engine::HTTPRequest& request, Engine::HTTPResponse* response);
  virtual void ProcessResponse(Engine::HTTPResponse& response);
  virtual void OnFailed(NetworkError error);
  virtual void OnFinished(std::int32_t statusCode, const std::string& responseText);

  using Entries = std::vector<std::pair<std::string, std::string>>;  // in the order first set

  std::string url;
  Network::HttpMethod httpMethod;
  double connectionTimeout;
  double timeout;
  Entries parameters;
  Entries headers;
  std::unique_ptr<Engine::HTTPRequest> request;
};

}  // namespace StageTools::Network
