/*
 * Checks that a value tied to the current world returns to its initial state whenever a new world
 * is made.
 */
#include <gtest/gtest.h>

#include "stagetools/core/PerWorld.h"
#include "support/EngineFixture.h"

namespace {

class PerWorldValueTest : public TestSupport::EngineTest {};

TEST_F(PerWorldValueTest, EveryNewWorldStartsFromTheInitialValue) {
  // Static, so one object lives through all the worlds here and only the world change can reset
  // it.
  static StageTools::Core::PerWorldValue<bool> flag(true);
  EXPECT_TRUE(flag.Get());
  flag.Get() = false;
  EXPECT_FALSE(flag.Get());
  MakeWorld();
  EXPECT_TRUE(flag.Get());
  flag.Get() = false;
  {
    // A world made while another exists starts afresh as well.
    Engine::World inner;
    EXPECT_TRUE(flag.Get());
  }
  MakeWorld();
  EXPECT_TRUE(flag.Get());
}

}  // namespace
