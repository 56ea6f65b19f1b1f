#include "platform/engine/InputScript.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/engine/Input.h"
#include "platform/services/Microphone.h"

namespace Engine {
namespace {

bool ToNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

struct EventSpec {
  const char* kind;
  const char* action;  // second word, or null
  std::size_t minArgs, maxArgs;
  bool keyArgument;
};

const EventSpec kEvents[] = {
    {"pointer", "down", 2, 3, false}, {"pointer", "up", 2, 3, false}, {"pointer", "move", 2, 2, false},
    {"touch", "begin", 3, 3, false},  {"touch", "move", 3, 3, false}, {"touch", "end", 3, 3, false},
    {"touch", "cancel", 3, 3, false}, {"key", nullptr, 1, 1, true},   {"keydown", nullptr, 1, 1, true},
    {"keyup", nullptr, 1, 1, true},   {"scroll", nullptr, 1, 1, false}, {"accel", nullptr, 3, 3, false},
    {"keyboard", nullptr, 1, 1, false}, {"mic", nullptr, 1, 1, false}, {"quit", nullptr, 0, 0, false},
};

const EventSpec* FindSpec(const std::vector<std::string>& w) {
  for (const auto& spec : kEvents)
    if (w[0] == spec.kind && (!spec.action || (w.size() > 1 && w[1] == spec.action))) return &spec;
  return nullptr;
}

}  // namespace

bool InputScript::Parse(const std::string& text, std::string& error) {
  events.clear();
  next = 0;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    Event e;
    if (!ToNumber(w[0], e.time) || e.time < 0) {
      error = "line " + std::to_string(number) + ": expected a time in seconds";
      return false;
    }
    e.words.assign(w.begin() + 1, w.end());
    const EventSpec* spec = e.words.empty() ? nullptr : FindSpec(e.words);
    const std::size_t first = spec && spec->action ? 2 : 1;
    const std::size_t given = e.words.size() - std::min(first, e.words.size());
    if (!spec || given < spec->minArgs || given > spec->maxArgs) {
      error = "line " + std::to_string(number) + ": unknown event or wrong number of arguments";
      return false;
    }
    for (std::size_t i = first; i < e.words.size(); ++i) {
      double value;
      KeyCode key;
      if (spec->keyArgument ? !ParseKeyCode(e.words[i], key) : !ToNumber(e.words[i], value)) {
        error = "line " + std::to_string(number) + ": bad argument '" + e.words[i] + "'";
        return false;
      }
    }
    events.push_back(std::move(e));
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  return true;
}

bool InputScript::UsesMicrophone() const {
  return std::any_of(events.begin(), events.end(), [](const Event& e) { return e.words[0] == "mic"; });
}

bool InputScript::FeedUntil(double time, InputDevice& input) {
  bool quit = false;
  while (next < events.size() && events[next].time <= time + 1e-9) {
    const auto& w = events[next++].words;
    const auto num = [&](std::size_t i) { return static_cast<float>(std::strtod(w[i].c_str(), nullptr)); };
    const std::string& kind = w[0];
    if (kind == "pointer") {
      const Vector2 p(num(2), num(3));
      const int button = w.size() > 4 ? static_cast<int>(num(4)) : 0;
      if (w[1] == "down") input.PointerDown(button, p);
      else if (w[1] == "up") input.PointerUp(button, p);
      else input.PointerMove(p);
    } else if (kind == "touch") {
      const int id = static_cast<int>(num(2));
      const Vector2 p(num(3), num(4));
      if (w[1] == "begin") input.TouchBegin(id, p);
      else if (w[1] == "move") input.TouchMove(id, p);
      else input.TouchEnd(id, p, w[1] == "cancel");
    } else if (kind == "key" || kind == "keydown" || kind == "keyup") {
      KeyCode key = KeyCode::None;
      ParseKeyCode(w[1], key);
      if (kind == "key") input.KeyPress(key);
      else if (kind == "keydown") input.KeyDown(key);
      else input.KeyUp(key);
    } else if (kind == "scroll") {
      input.Scroll(num(1));
    } else if (kind == "accel") {
      input.SetAcceleration({num(1), num(2), num(3)});
    } else if (kind == "keyboard") {
      input.SetKeyboardVisible(num(1) != 0);
    } else if (kind == "mic") {
      Microphone::SetScriptedLevel(num(1));
    } else if (kind == "quit") {
      quit = true;
    }
  }
  return quit;
}

}  // namespace Engine
