#pragma once
// Timed input events for scripted runs (format in the README): each line is a time in
// seconds and an event; events are fed to the input device before the frame they fall in.
#include <string>
#include <vector>

namespace Engine {

class InputDevice;

class InputScript {
 public:
  // False with "line N: reason" on the first bad line.
  bool Parse(const std::string& text, std::string& error);
  // Feeds every event due up to `time` (seconds); returns true when a quit event came.
  bool FeedUntil(double time, InputDevice& input);
  bool Finished() const { return next >= events.size(); }
  // The script sets microphone levels ("mic LEVEL").
  bool UsesMicrophone() const;

 private:
  struct Event {
    double time;
    std::vector<std::string> words;
  };
  std::vector<Event> events;
  std::size_t next = 0;
};

}  // namespace Engine
