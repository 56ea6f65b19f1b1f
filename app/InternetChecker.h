#pragma once
// Decides on request whether the internet is reachable by fetching "ping.txt" from the
// content server (the setting "ContentServerUrl" of "Config/Config"); the answer is the
// class-wide flag internetAvailable. Attached to the App object on desktop platforms; in the
// browser build it does nothing and the flag stays true. With no content server configured it
// warns once at Start() and the flag is false, without any request.
#include <memory>

#include "platform/engine/Component.h"

namespace StageTools::Network {
class RestClient;
}

namespace Game {

class InternetChecker : public Engine::Component {
 public:
  static constexpr double PingTimeout = 5;
  static inline const char* const PingFile = "ping.txt";
  // One flag per engine world, true at its start.
  static bool& internetAvailable();

  InternetChecker();
  ~InternetChecker() override;

  // Check() on the live checker, when there is one.
  static void StaticCheck();
  // Starts a ping unless one is in flight (or in the browser build, or with no server).
  void Check();
  bool Running() const { return running; }

  void Start() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  void Finished(int statusCode);
  void Failed();

  bool running = false;
  std::unique_ptr<StageTools::Network::RestClient> restClient;
};

}  // namespace Game
