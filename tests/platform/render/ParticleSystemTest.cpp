/*
 * Loads one emitter from scene JSON, steps the world in 0.1 s frames and checks how many particles
 * live, where they are and how they move. A test names just the JSON fields it depends on and
 * leaves the others at the component's defaults. The expected counts are emission rate times
 * simulated time, so the number and length of the frames are part of each expectation.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {

class ParticleSystemTest : public TestSupport::EngineTest {
 protected:
  // fields is spliced in after the type member, so it must be comma-separated JSON members without
  // braces.
  ParticleSystem* LoadSystem(const std::string& fields) {
    dir.Write("content/scenes/S.json", R"({"objects": [{"name": "Wind", "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0]},
      "components": [{"type": "ParticleSystem", )" + fields + "}]}]}");
    if (!world->LoadScene("S")) return nullptr;
    return world->Find("Wind")->GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeEmitsAtItsRateAndStops) {
  ParticleSystem* wind = LoadSystem(R"("emissionRate": 10, "startLifetime": 0.95, "startSpeed": 2, "shapeAngle": 0)");
  ASSERT_NE(wind, nullptr);
  EXPECT_TRUE(wind->IsPlaying());
  Frames(5, 0.1f);
  ASSERT_EQ(wind->Particles().size(), 5u);
  // Straight along the emitter's forward (+x after the yaw of 90) at 2 units a second; the
  // first particle was emitted at the end of the first frame.
  EXPECT_TRUE(VectorNear(wind->WorldPosition(wind->Particles().front()), Vector3(0.8f, 1, 0), 1e-5f));

  wind->Stop();
  EXPECT_FALSE(wind->IsPlaying());
  Frames(6, 0.1f);
  EXPECT_EQ(wind->Particles().size(), 4u);  // the oldest lived out its 0.95 s, nothing new
  EXPECT_TRUE(wind->IsAlive());
  // The last particle was emitted in frame 5; at frame 15 it is 1.0 s old, past its 0.95 s.
  Frames(4, 0.1f);
  EXPECT_FALSE(wind->IsAlive());
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesTimeAndTheSeedFixesTheParticles) {
  ParticleSystem* wind = LoadSystem(R"("emissionRate": 10, "randomSeed": 7, "simulationSpeed": 2)");
  ASSERT_NE(wind, nullptr);
  Frames(5, 0.1f);
  // 0.5 s of frames at speed 2 is 1 s of simulation, and 10 a second gives 10.
  ASSERT_EQ(wind->Particles().size(), 10u);
  // A copy, so it outlives the Clear() below.
  const auto first = wind->Particles();

  wind->Stop();
  wind->Clear();
  wind->Play();
  Frames(5, 0.1f);
  ASSERT_EQ(wind->Particles().size(), 10u);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_TRUE(VectorNear(wind->Particles()[i].velocity, first[i].velocity, 0.0f)) << i;
  // Directions spread within the 25 degree cone (the default) round the local forward.
  for (const Particle& p : first) EXPECT_GE(p.velocity.z / 5.0f, std::cos(25.0f * 3.14159265f / 180.0f) - 1e-6f);
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterItsDuration) {
  ParticleSystem* burst = LoadSystem(R"("looping": false, "duration": 0.3, "emissionRate": 10, "playOnAwake": false)");
  ASSERT_NE(burst, nullptr);
  EXPECT_FALSE(burst->IsPlaying());
  Frames(2, 0.1f);
  EXPECT_TRUE(burst->Particles().empty());
  burst->Play();
  Frames(5, 0.1f);
  EXPECT_FALSE(burst->IsPlaying());
  // Emission ends at 0.3 s though 0.5 s pass: 0.3 * 10 = 3.
  EXPECT_EQ(burst->Particles().size(), 3u);
}

}  // namespace
