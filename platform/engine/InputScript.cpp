/*
 * Parses a text of timed input events and replays them into an InputDevice. Parse turns each
 * non-blank line into an Event, checked against the table in Events() or by TypedText, and sorts
 * the result by time; FeedUntil then walks that list with the cursor `next`. The checks made while
 * parsing are what lets FeedUntil index the values and cast them to int without looking again. A
 * caller parses first, then calls FeedUntil with rising times, each time before the device's
 * BeginFrame, so that the events land in that frame.
 */
#include "platform/engine/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/services/Microphone.h"
#include "platform/ui/TextLayout.h"

namespace Engine {
namespace {

// Takes the word only when strtod consumes all of it: "1.5" passes, "1.5x" and "" do not. It also
// accepts "inf" and "nan", which is why the callers test isfinite.
bool ToNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

// What one argument word must hold.
enum class Argument { Value, Button, Finger, Key, Flag };

// One row of the grammar. The argument count may run from minArgs to arguments.size(): "pointer
// down" takes two or three, the third being the button, which FeedUntil takes as 0 when absent.
struct EventSpec {
  const char* kind;
  const char* action;  // second word, or null
  InputScript::Kind event;
  std::size_t minArgs;
  std::vector<Argument> arguments;  // the last ones beyond minArgs are optional
};

const std::vector<EventSpec>& Events() {
  using A = Argument;
  using K = InputScript::Kind;
  static const std::vector<EventSpec> events = {
      {"pointer", "down", K::PointerDown, 2, {A::Value, A::Value, A::Button}},
      {"pointer", "up", K::PointerUp, 2, {A::Value, A::Value, A::Button}},
      {"pointer", "move", K::PointerMove, 2, {A::Value, A::Value}},
      {"touch", "begin", K::TouchBegin, 3, {A::Finger, A::Value, A::Value}},
      {"touch", "move", K::TouchMove, 3, {A::Finger, A::Value, A::Value}},
      {"touch", "end", K::TouchEnd, 3, {A::Finger, A::Value, A::Value}},
      {"touch", "cancel", K::TouchCancel, 3, {A::Finger, A::Value, A::Value}},
      {"key", nullptr, K::Key, 1, {A::Key}},
      {"keydown", nullptr, K::KeyDown, 1, {A::Key}},
      {"keyup", nullptr, K::KeyUp, 1, {A::Key}},
      {"scroll", nullptr, K::Scroll, 1, {A::Value}},
      {"accel", nullptr, K::Accel, 3, {A::Value, A::Value, A::Value}},
      {"keyboard", nullptr, K::Keyboard, 1, {A::Flag}},
      {"mic", nullptr, K::Mic, 1, {A::Value}},
      {"quit", nullptr, K::Quit, 0, {}},
  };
  return events;
}

const EventSpec* FindSpec(const std::vector<std::string>& w) {
  for (const auto& spec : Events())
    if (w[0] == spec.kind && (!spec.action || (w.size() > 1 && w[1] == spec.action))) return &spec;
  return nullptr;
}

// The rest of a "text" line: everything after the word, outer blanks trimmed; empty when the
// characters are not valid UTF-8 (or there are none).
std::string TypedText(const std::string& line, std::string& reason) {
  // The time before it has already parsed as a finite number, so the first "text" in the line is
  // the event word. If only a carriage return follows that word, `begin` lands on it and `end`
  // before it, hence the second test below.
  const std::size_t word = line.find("text");
  std::size_t begin = line.find_first_not_of(" \t", word + 4);
  const std::size_t end = line.find_last_not_of(" \t\r");
  if (begin == std::string::npos || end < begin) return (reason = "text needs the characters to type"), "";
  std::string typed = line.substr(begin, end + 1 - begin);
  if (typed.size() > InputScript::kMaxTextBytes)
    return (reason = "text longer than " + std::to_string(InputScript::kMaxTextBytes) + " bytes"), "";
  // A bad sequence decodes to U+FFFD, which encodes differently; so does an overlong form.
  if (EncodeUtf8(DecodeUtf8(typed)) != typed) return (reason = "text is not valid UTF-8"), "";
  return typed;
}

bool WholeNumberIn(double value, int low, int high) {
  return value >= low && value <= high && value == std::floor(value);
}

// Empty when the word fits the argument, else why not.
std::string CheckArgument(Argument kind, const std::string& word, double& value, KeyCode& key) {
  if (kind == Argument::Key) return ParseKeyCode(word, key) ? "" : "bad argument '" + word + "'";
  if (!ToNumber(word, value) || !std::isfinite(value)) return "bad argument '" + word + "': expected a finite number";
  switch (kind) {
    case Argument::Button:
      // The limit comes from the size of the button array, 3 - 1 = 2, so at() in PointerDown and
      // PointerUp cannot throw on a scripted button.
      if (!WholeNumberIn(value, 0, static_cast<int>(InputState().buttonDown.size()) - 1))
        return "bad argument '" + word + "': pointer buttons are 0, 1 and 2";
      break;
    case Argument::Finger:
      if (!WholeNumberIn(value, 0, InputScript::kMaxFingerId))
        return "bad argument '" + word + "': finger ids are whole numbers from 0 to " +
               std::to_string(InputScript::kMaxFingerId);
      break;
    case Argument::Flag:
      if (value != 0 && value != 1) return "bad argument '" + word + "': expected 0 or 1";
      break;
    default:
      if (std::fabs(value) > InputScript::kMaxValue) return "bad argument '" + word + "': out of range";
      break;
  }
  return "";
}

}  // namespace

// Stops at the first bad line and leaves no events, so a failed script counts as finished. Parsing
// again rewinds to the start. `error` is written only on failure.
bool InputScript::Parse(const std::string& text, std::string& error) {
  events.clear();
  next = 0;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  const auto fail = [&](const std::string& reason) {
    error = "line " + std::to_string(number) + ": " + reason;
    events.clear();
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    // Comments are cut before anything else, so a text event cannot type a '#'.
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    Event e;
    if (!ToNumber(w[0], e.time) || !std::isfinite(e.time) || e.time < 0 || e.time > kMaxTime)
      return fail("expected a time in seconds (0 to " + std::to_string(static_cast<int>(kMaxTime)) + ")");
    w.erase(w.begin());
    if (w.size() > 0 && w[0] == "text") {
      std::string reason;
      e.kind = Kind::Text;
      e.text = TypedText(line, reason);
      if (e.text.empty()) return fail(reason);
      events.push_back(std::move(e));
      continue;
    }
    const EventSpec* spec = w.empty() ? nullptr : FindSpec(w);
    // Index of the first argument: "pointer down 10 20" has first = 2 and given = 2, "scroll 3"
    // has 1 and 1. With only a time on the line `w` is empty, and the min keeps the unsigned
    // subtraction from wrapping.
    const std::size_t first = spec && spec->action ? 2 : 1;
    const std::size_t given = w.size() - std::min(first, w.size());
    if (!spec || given < spec->minArgs || given > spec->arguments.size())
      return fail("unknown event or wrong number of arguments");
    e.kind = spec->event;
    for (std::size_t i = 0; i < given; ++i) {
      double value = 0;
      const std::string reason = CheckArgument(spec->arguments[i], w[first + i], value, e.key);
      if (!reason.empty()) return fail(reason);
      // A key goes to e.key instead, so values holds numbers alone, in the order FeedUntil indexes
      // them.
      if (spec->arguments[i] != Argument::Key) e.values.push_back(static_cast<float>(value));
    }
    events.push_back(std::move(e));
  }
  // Must be stable: events with the same time keep the order of their lines, so a down written
  // before an up is fed first.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  return true;
}

bool InputScript::UsesMicrophone() const {
  return std::any_of(events.begin(), events.end(), [](const Event& e) { return e.kind == Kind::Mic; });
}

bool InputScript::FeedUntil(double time, InputDevice& input) {
  bool quit = false;
  // The small tolerance absorbs rounding in a summed frame time: ten steps of 0.1 add up to just
  // under 1.0, and an event at 1.0 is still due.
  while (next < events.size() && events[next].time <= time + 1e-9) {
    const Event& e = events[next++];
    const auto& v = e.values;
    // A lambda because values is empty for some kinds, such as Quit and Text; v[0] is read only in
    // the touch cases that call it.
    const auto finger = [&] { return static_cast<int>(v[0]); };
    switch (e.kind) {
      case Kind::PointerDown: input.PointerDown(v.size() > 2 ? static_cast<int>(v[2]) : 0, {v[0], v[1]}); break;
      case Kind::PointerUp: input.PointerUp(v.size() > 2 ? static_cast<int>(v[2]) : 0, {v[0], v[1]}); break;
      case Kind::PointerMove: input.PointerMove({v[0], v[1]}); break;
      case Kind::TouchBegin: input.TouchBegin(finger(), {v[1], v[2]}); break;
      case Kind::TouchMove: input.TouchMove(finger(), {v[1], v[2]}); break;
      case Kind::TouchEnd: input.TouchEnd(finger(), {v[1], v[2]}); break;
      case Kind::TouchCancel: input.TouchEnd(finger(), {v[1], v[2]}, true); break;
      case Kind::Key: input.KeyPress(e.key); break;
      case Kind::KeyDown: input.KeyDown(e.key); break;
      case Kind::KeyUp: input.KeyUp(e.key); break;
      case Kind::Text: input.Text(e.text); break;
      case Kind::Scroll: input.Scroll(v[0]); break;
      case Kind::Accel: input.SetAcceleration({v[0], v[1], v[2]}); break;
      case Kind::Keyboard: input.SetKeyboardVisible(v[0] != 0); break;
      case Kind::Mic: Microphone::SetScriptedLevel(v[0]); break;
      // Does not stop the loop: the other due events are still fed, and only the call that reaches
      // the quit event returns true for it.
      case Kind::Quit: quit = true; break;
    }
  }
  return quit;
}

}  // namespace Engine
