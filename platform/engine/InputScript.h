#pragma once
// Timed input events for scripted runs (format in the README): each line is a time in
// seconds and an event; events are fed to the input device before the frame they fall in.
#include <string>
#include <vector>

#include "platform/engine/Input.h"

namespace Engine {

class InputScript {
 public:
  // The largest finger id a script may name, and the largest time and magnitude of a value.
  static constexpr int kMaxFingerId = 31;
  static constexpr double kMaxTime = 86400.0;
  static constexpr double kMaxValue = 1e6;
  // The most bytes a text event may type.
  static constexpr std::size_t kMaxTextBytes = 4096;

  // False with "line N: reason" on the first bad line.
  bool Parse(const std::string& text, std::string& error);
  // Feeds every event due up to `time` (seconds); returns true when a quit event came.
  bool FeedUntil(double time, InputDevice& input);
  bool Finished() const { return next >= events.size(); }
  // The script sets microphone levels ("mic LEVEL").
  bool UsesMicrophone() const;

  enum class Kind {
    PointerDown, PointerUp, PointerMove, TouchBegin, TouchMove, TouchEnd, TouchCancel,
    Key, KeyDown, KeyUp, Text, Scroll, Accel, Keyboard, Mic, Quit,
  };

 private:
  struct Event {
    double time = 0;
    Kind kind = Kind::Quit;
    std::vector<float> values;  // the event's numbers in the order written
    KeyCode key = KeyCode::None;
    std::string text;  // a Text event's characters
  };
  std::vector<Event> events;
  std::size_t next = 0;
};

}  // namespace Engine
