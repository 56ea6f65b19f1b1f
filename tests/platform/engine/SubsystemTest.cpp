/*
 * Checks that a world makes a subsystem on first request, returns that same instance afterwards
 * and shares it with no other world.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"

using namespace Engine;

namespace {

struct Counter {
  int value = 0;
};

// Made with its world; registers a step that counts the frames.
struct FrameCounter {
  explicit FrameCounter(World& world) { world.AddSystem(FramePhase::Physics, [this] { ++frames; }); }
  int frames = 0;
};

TEST(WorldSubsystem, OneInstancePerWorldMadeOnFirstUse) {
  World first;
  first.Subsystem<Counter>().value = 3;
  EXPECT_EQ(first.Subsystem<Counter>().value, 3);
  auto& counter = first.Subsystem<FrameCounter>();
  first.Step(0.1f);
  first.Step(0.1f);
  EXPECT_EQ(counter.frames, 2);
  {
    // Constructing second makes it the current world. When it ends at the closing brace, first is
    // current again and its counter still holds 3.
    World second;
    EXPECT_EQ(second.Subsystem<Counter>().value, 0);
    EXPECT_EQ(World::Current().Subsystem<Counter>().value, 0);
  }
  EXPECT_EQ(World::Current().Subsystem<Counter>().value, 3);
}

}  // namespace
