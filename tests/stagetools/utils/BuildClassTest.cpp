/*
 * Builds one world per platform kind and checks that the build class, and the three yes/no queries
 * beside it, follow that kind alone.
 */
#include <gtest/gtest.h>

#include "stagetools/utils/BuildClass.h"
#include "support/EngineFixture.h"

namespace {

using Engine::RuntimePlatform;
using StageTools::Utils::BuildClass;

class BuildClassTest : public TestSupport::EngineTest {};

TEST_F(BuildClassTest, FollowsTheBuildNotTheDevice) {
  const std::pair<RuntimePlatform, BuildClass> cases[] = {
      {RuntimePlatform::WindowsPlayer, BuildClass::Desktop}, {RuntimePlatform::OSXPlayer, BuildClass::Desktop},
      {RuntimePlatform::WindowsEditor, BuildClass::Desktop}, {RuntimePlatform::OSXEditor, BuildClass::Desktop},
      {RuntimePlatform::Android, BuildClass::Mobile},        {RuntimePlatform::IPhonePlayer, BuildClass::Mobile},
      {RuntimePlatform::WP8Player, BuildClass::Mobile},      {RuntimePlatform::WebGLPlayer, BuildClass::Browser},
  };
  for (const auto& [kind, build] : cases) {
    Engine::PlatformConfig config;
    config.kind = kind;
    config.simulateMobile = true;  // a development switch of the device, not of the build
    // The queries take no argument, so the row's world has to exist before they are asked;
    // MakeWorld drops the one left by SetUp or by the previous row first.
    MakeWorld(config);
    EXPECT_EQ(StageTools::Utils::CurrentBuildClass(), build) << static_cast<int>(kind);
    // Together these three lines require exactly one query to be true per row: for Android the
    // answers must be false, true, false.
    EXPECT_EQ(StageTools::Utils::IsDesktopBuild(), build == BuildClass::Desktop);
    EXPECT_EQ(StageTools::Utils::IsMobileBuild(), build == BuildClass::Mobile);
    EXPECT_EQ(StageTools::Utils::IsBrowserBuild(), build == BuildClass::Browser);
  }
}

}  // namespace
