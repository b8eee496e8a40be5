// One engine fixed step of a busy battlefield: 200 walking bodies with circle triggers, pushed
// by forces against drag, among 1,000 plain objects whose components do a little work per step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr int WALKERS = 200;
constexpr int PLAIN_OBJECTS = 1000;
constexpr float FIELD_HALF_WIDTH = 20;

// Walks to one end of the field and back, as units run with forces and stop by drag.
struct Walker : ComponentOf<Walker> {
    Rigidbody2D* body = nullptr;
    float direction = 1;
    long* contacts = nullptr;
    void Awake() override { body = GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        const float x = transform().position().x;
        if (x > FIELD_HALF_WIDTH) direction = -1;
        if (x < -FIELD_HALF_WIDTH) direction = 1;
        body->AddForce({direction * 40, 0});
    }
    void OnTriggerEnter2D(Collider2D&) override { ++*contacts; }
};

struct Ticker : ComponentOf<Ticker> {
    float phase = 0;
    void FixedUpdate() override {
        phase = std::fmod(phase + 0.37f * std::sin(phase + 1), 6.28f);
        benchmark::DoNotOptimize(phase);
    }
};

void BuildBattlefield(World& world, long& contacts) {
    for (int i = 0; i < WALKERS; ++i) {
        GameObject& o = world.Create("walker");
        o.transform().localPosition = {-FIELD_HALF_WIDTH + (i % 40) * 1.0f, -3 + (i / 40) * 1.5f, 0};
        Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
        body.SetGravityScale(0);
        body.SetDrag(4);
        body.SetFreezeRotation(true);
        CircleCollider2D& circle = o.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.3f);
        circle.SetTrigger(true);
        Walker& walker = o.AddComponent<Walker>();
        walker.direction = i % 2 ? 1.0f : -1.0f;
        walker.contacts = &contacts;
    }
    for (int i = 0; i < PLAIN_OBJECTS; ++i) world.Create("prop").AddComponent<Ticker>().phase = i * 0.01f;
}

// A whole frame of one fixed delta: exactly one fixed step plus the (empty) frame phases.
void BM_EngineFixedStep(benchmark::State& state) {
    Engine engine;
    long contacts = 0;
    BuildBattlefield(engine.world(), contacts);
    engine.RunFrames(60);  // let the walkers spread out first
    const long stepsBefore = engine.time().fixedStepCount;
    const long contactsBefore = contacts;
    for (auto _ : state) engine.Frame(TimeState::FIXED_DELTA_TIME);
    const double steps = static_cast<double>(engine.time().fixedStepCount - stepsBefore);
    state.counters["stepsPerIteration"] = steps / static_cast<double>(state.iterations());
    state.counters["triggerContactsPerStep"] = static_cast<double>(contacts - contactsBefore) / steps;
}
BENCHMARK(BM_EngineFixedStep)->Unit(benchmark::kMicrosecond);

// The physics step alone, without the components' fixed-step work.
void BM_PhysicsStep(benchmark::State& state) {
    Engine engine;
    long contacts = 0;
    BuildBattlefield(engine.world(), contacts);
    engine.RunFrames(60);
    for (auto _ : state) engine.physics().Step(TimeState::FIXED_DELTA_TIME);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
