#pragma once
// Tweens that move a float, a 2D vector, a 3D vector or a colour from a start value to an end
// value over a duration along an easing curve. The owner advances them from its per-frame step
// with the frame time; each component of the value follows the curve on its own.
#include "platform/engine/Time.h"
#include "platform/math/Types.h"
#include "stagetools/easing/EasingFunctions.h"

namespace StageTools::Easing {

namespace Detail {

inline float Change(float from, float to) { return to - from; }

template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Change(const glm::vec<N, float, Q>& from, const glm::vec<N, float, Q>& to) {
  return to - from;
}

inline Engine::Color Change(const Engine::Color& from, const Engine::Color& to) {
  return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
}

inline float Evaluate(EasingFunction f, float t, float begin, float change, float d) {
  return f(t, begin, change, d);
}

template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Evaluate(EasingFunction f, float t, const glm::vec<N, float, Q>& begin,
                               const glm::vec<N, float, Q>& change, float d) {
  glm::vec<N, float, Q> result;
  for (glm::length_t i = 0; i < N; ++i) result[i] = f(t, begin[i], change[i], d);
  return result;
}

inline Engine::Color Evaluate(EasingFunction f, float t, const Engine::Color& begin, const Engine::Color& change,
                              float d) {
  return {f(t, begin.r, change.r, d), f(t, begin.g, change.g, d), f(t, begin.b, change.b, d),
          f(t, begin.a, change.a, d)};
}

}  // namespace Detail

template <typename T>
class BasicEasing {
 public:
  BasicEasing(const T& from, const T& to, float durationSeconds, EasingType easingType)
      : begin(from),
        change(Detail::Change(from, to)),
        duration(durationSeconds),
        value(from),
        easingFunction(EasingFunctions::Get(easingType)) {}

  // Advances the tween by the frame time.
  bool Update() { return Update(Engine::Time::DeltaTime()); }

  // Advances the tween by deltaTime. Returns false, changing nothing, once finished; the step
  // that reaches the duration clamps the time to it, finishes the tween and still returns true.
  bool Update(float deltaTime) {
    if (finished) return false;
    time += deltaTime;
    if (time >= duration) {
      time = duration;
      finished = true;
    }
    value = Detail::Evaluate(easingFunction, time, begin, change, duration);
    return true;
  }

  float Time() const { return time; }
  bool Finished() const { return finished; }
  // The start value until the first update.
  const T& Value() const { return value; }

 private:
  bool finished = false;
  T begin;
  T change;
  float duration;
  T value;
  float time = 0.0f;
  EasingFunction easingFunction;
};

class FloatEasing : public BasicEasing<float> {
 public:
  using BasicEasing::BasicEasing;
};

class Vector2Easing : public BasicEasing<Engine::Vector2> {
 public:
  using BasicEasing::BasicEasing;
};

class Vector3Easing : public BasicEasing<Engine::Vector3> {
 public:
  using BasicEasing::BasicEasing;
};

class ColorEasing : public BasicEasing<Engine::Color> {
 public:
  using BasicEasing::BasicEasing;
};

}  // namespace StageTools::Easing
