/*
 * Checks how particle emitters in a world follow the random seed, their object's place and active
 * state, and the game clock. An emitter with the Fountain settings is added to a new object, the
 * engine is run for some simulated time, and the tests count the live particles, read their world
 * positions or look at drawn pixels.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/Random.h"
#include "platform/scene/ParticleEmitter.h"

namespace engine {
namespace {

using namespace rendertest;
using namespace scenetest;

// Twenty particles a second that live 2 s, so a run of 1 s gives about 20 and loses none to age.
// Speed is a range and the spread is wide, so the random draws show in the positions.
ParticleSettings Fountain() {
    ParticleSettings settings;
    settings.emissionRate = 20;
    settings.startLifetime = {2, 2};
    settings.startSpeed = {1, 3};
    settings.spread = 90;
    settings.startSize = {0.4f, 0.4f};
    settings.startColor = GREEN;
    return settings;
}

class ParticleEmitterTest : public SceneTest {
protected:
    ParticleEmitter& Emitter(Vec3 position) {
        GameObject& object = engine.world().Create("Emitter");
        object.transform().localPosition = position;
        return object.AddComponent<ParticleEmitter>(Fountain());
    }
    std::vector<Vec2> Positions(const ParticleEmitter& emitter) const {
        std::vector<Vec2> positions;
        for (const Particle& p : emitter.system().Particles()) positions.push_back(emitter.system().WorldPosition(p));
        return positions;
    }
};

TEST_F(ParticleEmitterTest, TheSameSeedReplaysTheSameParticles) {
    // The seed is set before the emitter exists, so a repeated run draws from the same start of
    // the sequence. Positions are copied out before Destroy, and the extra frame follows so that
    // the old emitter is gone when the next run begins.
    auto run = [this](uint64_t seed) {
        Random::InitState(seed);
        ParticleEmitter& emitter = Emitter({0, 0, 0});
        engine.RunSeconds(1);
        std::vector<Vec2> positions = Positions(emitter);
        engine.world().Destroy(emitter.gameObject());
        engine.RunFrames(1);
        return positions;
    };
    std::vector<Vec2> first = run(11);
    ASSERT_GE(first.size(), 15u);
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

TEST_F(ParticleEmitterTest, ParticlesStartAtTheObjectAndAreDrawnThere) {
    ParticleEmitter& emitter = Emitter({-6, -4, 0});
    // Stopping first leaves the one particle from Emit as the whole count. No frame runs before
    // Render, so it is still at its starting point.
    emitter.system().Stop(true);
    emitter.Emit(1);
    ASSERT_EQ(emitter.system().ParticleCount(), 1);
    EXPECT_EQ(Positions(emitter)[0], (Vec2{-6, -4}));
    Render();
    EXPECT_TRUE(ColorNear(At({-6, -4}), GREEN, 0.1f));
    EXPECT_TRUE(ColorNear(At({6, 4}), BLACK));
}

TEST_F(ParticleEmitterTest, DisablingClearsAndEnablingPlaysAgain) {
    ParticleEmitter& emitter = Emitter({0, 0, 0});
    engine.RunSeconds(0.5f);
    EXPECT_GT(emitter.system().ParticleCount(), 0);
    emitter.gameObject().SetActive(false);
    EXPECT_EQ(emitter.system().ParticleCount(), 0);
    EXPECT_FALSE(emitter.system().IsPlaying());
    emitter.gameObject().SetActive(true);
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(emitter.system().IsPlaying());
    EXPECT_GT(emitter.system().ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, WithoutPlayOnEnableItWaitsToBeTold) {
    GameObject& object = engine.world().Create("Sparks");
    object.SetActive(false);
    auto& emitter = object.AddComponent<ParticleEmitter>(Fountain());
    emitter.playOnEnable = false;
    object.SetActive(true);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(emitter.system().ParticleCount(), 0);
    emitter.Play();
    engine.RunSeconds(0.5f);
    EXPECT_GT(emitter.system().ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, GameTimeEmittersPauseWithTheGame) {
    ParticleEmitter& paused = Emitter({0, 0, 0});
    ParticleEmitter& menu = Emitter({0, 0, 0});
    menu.useRealTime = true;
    Time::SetTimeScale(0);
    engine.RunSeconds(0.5f);
    // Half a second at 20 a second is about 10 particles on real time, and none on the stopped
    // game clock.
    EXPECT_EQ(paused.system().ParticleCount(), 0);
    EXPECT_GT(menu.system().ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
