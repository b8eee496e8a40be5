/*
 * Steps particle systems by hand with a constant random source, so counts, positions and sizes can
 * be worked out on paper. Each case starts from the same plain settings, changes what it examines,
 * then drives the system through Step or Emit and reads the particles back. Emission, lifetime and
 * the cap are judged by the particle count, motion and curves by single particles. The last case
 * follows particles into the draw list.
 */
#include <gtest/gtest.h>

#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"

namespace engine {
namespace {

// A value of 0 picks the lower end of a range, 0.5 its middle and a value near 1 almost its upper
// end.
RandomSource Fixed(float value) {
    return [value] { return value; };
}

ParticleSettings Steady() {
    ParticleSettings s;
    s.emissionRate = 4;  // one particle per quarter second
    s.startLifetime = {1, 1};
    s.startSpeed = {0, 0};
    return s;
}

TEST(ParticleSystem, RateAndLifetimeSetTheCount) {
    ParticleSystem system(Steady());
    std::vector<int> counts;
    // The fifth step ends at 1.25 s: the particle born at 0.25 s reaches its lifetime as a new one
    // appears, so the count holds at rate * lifetime = 4.
    for (int step = 0; step < 8; ++step) {
        system.Step(0.25f, Fixed(0.5f));
        counts.push_back(system.ParticleCount());
    }
    // Grows by one per step until the first particles reach their lifetime of 1 s.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 4, 4, 4, 4}));
}

TEST(ParticleSystem, FractionalEmissionCarriesOver) {
    ParticleSettings s = Steady();
    s.emissionRate = 3;
    s.startLifetime = {100, 100};
    ParticleSystem system(s);
    // Each step earns 3 * 0.125 = 0.375 of a particle; dropping the remainder would leave the
    // count at 0.
    for (int step = 0; step < 8; ++step) system.Step(0.125f, Fixed(0.5f));
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST(ParticleSystem, BurstsFireOncePerCycle) {
    ParticleSettings s = Steady();
    s.emissionRate = 0;
    s.duration = 1;
    s.startLifetime = {10, 10};
    s.bursts = {{0, 5}, {0.5f, 2}};
    ParticleSystem system(s);
    system.Step(0.25f, Fixed(0.5f));
    EXPECT_EQ(system.ParticleCount(), 5);
    // This step ends exactly at 0.5 s and the burst there waits for the next one: a step includes
    // its start time but not its end.
    system.Step(0.25f, Fixed(0.5f));
    EXPECT_EQ(system.ParticleCount(), 5);
    system.Step(0.25f, Fixed(0.5f));
    EXPECT_EQ(system.ParticleCount(), 7);
    system.Step(0.5f, Fixed(0.5f));  // wraps into the next cycle: its time-0 burst fires again
    EXPECT_EQ(system.ParticleCount(), 12);
}

TEST(ParticleSystem, NonLoopingSystemStopsAfterItsDuration) {
    ParticleSettings s = Steady();
    s.duration = 1;
    s.looping = false;
    s.startLifetime = {0.5f, 0.5f};
    ParticleSystem system(s);
    for (int step = 0; step < 4; ++step) system.Step(0.25f, Fixed(0.5f));
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    // The youngest particles live at most 0.5 s more, and these steps add up to 0.75 s.
    for (int step = 0; step < 3; ++step) system.Step(0.25f, Fixed(0.5f));
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, MaxParticlesCapsEveryWayOfEmitting) {
    ParticleSettings s = Steady();
    s.emissionRate = 100;
    s.startLifetime = {10, 10};
    s.maxParticles = 7;
    ParticleSystem system(s);
    // The rate alone asks for 100 * 0.5 = 50 particles.
    system.Step(0.5f, Fixed(0.5f));
    EXPECT_EQ(system.ParticleCount(), 7);
    system.Emit(3, Fixed(0.5f));
    EXPECT_EQ(system.ParticleCount(), 7);
}

TEST(ParticleSystem, StopKeepsOrClearsLivingParticles) {
    ParticleSystem system(Steady());
    system.Step(0.5f, Fixed(0.5f));
    system.Stop();
    // Without the stop a third particle would appear here; the two living ones are too young to
    // die.
    system.Step(0.25f, Fixed(0.5f));
    EXPECT_EQ(system.ParticleCount(), 2);
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST(ParticleSystem, RandomSourcePicksWithinRanges) {
    ParticleSettings s = Steady();
    s.emissionRate = 0;
    s.startSpeed = {2, 4};
    s.startLifetime = {1, 3};
    s.direction = 0;
    s.spread = 90;
    ParticleSystem low(s), high(s);
    // Spread is the whole angle: 90 gives -45..45 degrees around direction 0. The speed for 0.999
    // is 2 + 0.999 * 2 = 3.998, just short of the end, hence the wider tolerances for high.
    low.Emit(1, Fixed(0));
    high.Emit(1, Fixed(0.999f));
    const Particle& a = low.Particles()[0];
    const Particle& b = high.Particles()[0];
    EXPECT_FLOAT_EQ(a.lifetime, 1);
    EXPECT_NEAR(b.lifetime, 3, 0.01f);
    EXPECT_NEAR(a.velocity.Length(), 2, 1e-4);
    EXPECT_NEAR(b.velocity.Length(), 4, 0.01f);
    // 45 degrees either side of +x.
    EXPECT_NEAR(a.velocity.y, -a.velocity.x, 1e-4);
    EXPECT_NEAR(b.velocity.y, b.velocity.x, 0.01f);
}

TEST(ParticleSystem, GravityBendsTheFlight) {
    ParticleSettings s = Steady();
    s.emissionRate = 0;
    s.startSpeed = {1, 1};
    s.direction = 0;
    s.gravity = {0, -10};
    s.startLifetime = {5, 5};
    ParticleSystem system(s);
    system.Emit(1, Fixed(0.5f));
    // Ten steps of 0.1 s at speed 1 carry x to 1. The expected y needs each step to move the
    // particle by its old velocity; using the new one would sum 1..10 and give -5.5.
    for (int i = 0; i < 10; ++i) system.Step(0.1f, Fixed(0.5f));
    const Particle& p = system.Particles()[0];
    EXPECT_NEAR(p.position.x, 1, 1e-4);
    // Semi-implicit steps: 0.1 * 0.1 * (0 + 1 + ... + 9) * -10 = -4.5.
    EXPECT_NEAR(p.position.y, -4.5f, 1e-3);
    EXPECT_NEAR(p.velocity.y, -10, 1e-3);
}

TEST(ParticleSystem, LocalParticlesFollowTheEmitterWorldOnesStay) {
    ParticleSettings s = Steady();
    s.emissionRate = 0;
    s.startSpeed = {0, 0};
    ParticleSystem local(s);
    s.space = ParticleSettings::Space::WORLD;
    ParticleSystem world(s);
    for (ParticleSystem* system : {&local, &world}) {
        system->SetEmitterPosition({1, 1});
        system->Emit(1, Fixed(0.5f));
        system->SetEmitterPosition({5, 0});
    }
    EXPECT_EQ(local.WorldPosition(local.Particles()[0]), (Vec2{5, 0}));
    EXPECT_EQ(world.WorldPosition(world.Particles()[0]), (Vec2{1, 1}));
}

TEST(ParticleSystem, ColourAndSizeFollowTheirCurves) {
    ParticleSettings s = Steady();
    s.emissionRate = 0;
    s.startLifetime = {2, 2};
    s.startSize = {0.5f, 0.5f};
    s.startColor = {1, 0.5f, 0, 1};
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    s.sizeOverLife = {{0, 1}, {0.5f, 2}, {1, 0}};
    ParticleSystem system(s);
    system.Emit(1, Fixed(0.5f));
    // Between the keys at 0 and 0.5 the size factor is halfway from 1 to 2, so 1.5; alpha has
    // fallen from 1 to 0.75.
    system.Step(0.5f, Fixed(0.5f));  // a quarter through its life
    const Particle& p = system.Particles()[0];
    EXPECT_NEAR(system.ColorOf(p).a, 0.75f, 1e-4);
    EXPECT_NEAR(system.ColorOf(p).g, 0.5f, 1e-4);
    EXPECT_NEAR(system.SizeOf(p), 0.5f * 1.5f, 1e-4);
    // Halfway between the factors 2 and 0 is 1, which leaves the start size.
    system.Step(1.0f, Fixed(0.5f));  // three quarters
    EXPECT_NEAR(system.SizeOf(system.Particles()[0]), 0.5f, 1e-4);
}

TEST(ParticleSystem, DrawsOneCommandPerVisibleParticle) {
    ParticleSettings s = Steady();
    s.emissionRate = 0;
    s.startSize = {0.2f, 0.2f};
    ParticleSystem system(s);
    system.SetEmitterPosition({2, -3});
    system.Emit(3, Fixed(0.5f));
    DrawList list;
    VectorShape dot;
    system.Draw(list, dot, "fx/dot", {4, 1, -3});
    ASSERT_EQ(list.Size(), 3u);
    // std::get throws if the payload is of another kind, so this checks the command's type as
    // well.
    const auto& command = std::get<VectorQuadCommand>(list.Item(0).payload);
    EXPECT_EQ(list.KeyOf(command), "fx/dot");
    EXPECT_NEAR(command.transform.MaxAxisScale(), 0.2f, 1e-5);
    EXPECT_EQ(command.transform.Apply({0, 0}), (Vec2{2, -3}));
    EXPECT_EQ(list.Item(0).key.layer, 4);
}

}  // namespace
}  // namespace engine
