#pragma once
// Clocks of the frame loop. Game time is scaled by TimeScale; real time is not.

namespace Engine {

class Time {
 public:
  static float DeltaTime();            // scaled seconds of this frame
  static float UnscaledDeltaTime();
  static float TimeSinceStart();       // scaled game clock
  static float UnscaledTime();
  static float RealtimeSinceStartup(); // real seconds (the fixed step in the headless runner)
  static long long FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);
};

struct Clock {
  double time = 0;
  double unscaledTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  long long frameCount = 0;
};

}  // namespace Engine
