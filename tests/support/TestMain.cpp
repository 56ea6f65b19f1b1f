/*
 * Runs the Google Test suite with the engine's console log level set to Warning.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
