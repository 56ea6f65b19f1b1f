/*
 * Asks the content server for a small file, one request at a time, and keeps the verdict in a
 * shared flag. Start creates the client, connects its two callbacks and sends the first ping
 * through Check. Finished or Failed then writes the flag and clears running, which allows the next
 * Check; no ping repeats by itself.
 */
#include "app/InternetChecker.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "stagetools/core/Config.h"
#include "stagetools/core/PerWorld.h"
#include "stagetools/network/RestClient.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::InternetChecker, "InternetChecker")

void InternetChecker::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

namespace {
bool InBrowser() { return Engine::Application::Platform() == Engine::RuntimePlatform::WebGLPlayer; }

std::string PingUrl(std::string server) {
  // back() needs a non-empty string, which Start ensures by returning early. Both "host/app" and
  // "host/app/" give "host/app/ping.txt".
  if (server.back() != '/') server += '/';
  return server + InternetChecker::PingFile;
}
}  // namespace

bool& InternetChecker::internetAvailable() {
  static StageTools::Core::PerWorldValue<bool> available(true);
  return available.Get();
}

InternetChecker::InternetChecker() = default;

InternetChecker::~InternetChecker() {
  // The callbacks capture this, so they are removed before the object goes. There is no client in
  // the browser or without a server.
  if (restClient) {
    restClient->Finished.RemoveOwner(this);
    restClient->Failed.RemoveOwner(this);
  }
}

void InternetChecker::StaticCheck() {
  if (auto* checker = Engine::FindObjectOfType<InternetChecker>()) checker->Check();
}

void InternetChecker::Start() {
  if (InBrowser()) return;
  const std::string server = StageTools::Core::Config::GetString("ContentServerUrl");
  if (server.empty()) {
    Engine::Log::Warning("InternetChecker: no content server configured; the internet counts as unavailable");
    internetAvailable() = false;
    return;
  }
  using StageTools::Network::RestClient;
  restClient =
      std::make_unique<RestClient>(PingUrl(server), StageTools::Network::HttpMethod::Get, PingTimeout, PingTimeout);
  restClient->Finished.Add([this](std::int32_t status, const std::string&) { Finished(status); }, this);
  restClient->Failed.Add([this](StageTools::Network::NetworkError) { Failed(); }, this);
  running = false;
  Check();
}

void InternetChecker::Check() {
  if (InBrowser() || running) return;
  if (!restClient) {
    internetAvailable() = false;  // no content server: nothing to ask
    return;
  }
  // Set before Execute, so that a callback arriving during the call is not overwritten afterwards.
  running = true;
  restClient->Execute();
}

void InternetChecker::Finished(int statusCode) {
  running = false;
  // Only status 200 counts; any other answer, even another success code such as 204, means no
  // internet.
  internetAvailable() = statusCode == 200;
  Engine::Log::Info(internetAvailable() ? "Internet is available!" : "No Internet.");
}

void InternetChecker::Failed() {
  running = false;
  internetAvailable() = false;
  Engine::Log::Info("No Internet.");
}

}  // namespace Game
