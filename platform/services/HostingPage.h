#pragma once
// Calls into the web page that hosts the browser build: a script function by name with its
// arguments in order. Nothing is returned. Outside the browser the calls are recorded (tests
// read them); the browser build installs a backend that calls the page.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

using HostingArgument = std::variant<std::string, double>;

struct HostingCall {
  std::string function;
  std::vector<HostingArgument> arguments;
};

class HostingPage {
 public:
  static void Call(const std::string& function, std::vector<HostingArgument> arguments = {});
  // The calls made in the current world, in order.
  static std::vector<HostingCall> Calls();
  // Replaces the recording with a real page (the browser build).
  static void SetBackend(std::function<void(const HostingCall&)> backend);
};

}  // namespace Engine
