#pragma once
// A particle emitter and its particles, simulated on whatever clock the caller steps it with.
// All randomness comes from the source passed to Step/Emit (uniform in [0, 1)), so a seeded
// generator replays the same particles.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/LifeCurve.h"
#include "platform/render/VectorShape.h"

namespace engine {

using RandomSource = std::function<float()>;

struct FloatRange {
    float min = 0, max = 0;
    float Pick(float unit) const { return min + (max - min) * unit; }
};

struct ParticleSettings {
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 0;
    };
    enum class Space { LOCAL, WORLD };  // LOCAL particles move with the emitter

    float duration = 5;  // one cycle, seconds
    bool looping = true;
    float emissionRate = 10;  // particles per second
    std::vector<Burst> bursts;
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{1, 1};
    float direction = 90;  // degrees, counter-clockwise from +x; 90 is up
    float spread = 0;      // full width of the emission cone, degrees
    float emitRadius = 0;  // particles start anywhere in this disc around the emitter
    FloatRange startSize{0.1f, 0.1f};
    FloatRange startRotation{0, 0};    // degrees
    FloatRange angularVelocity{0, 0};  // degrees per second
    Vec2 gravity{0, 0};                // world units per second squared
    Color startColor;
    std::vector<ColorKey> colorOverLife;  // multiplies the start colour
    std::vector<FloatKey> sizeOverLife;   // multiplies the start size
    int maxParticles = 1000;
    Space space = Space::LOCAL;
};

struct Particle {
    Vec2 position;  // relative to the emitter in LOCAL space, world position in WORLD space
    Vec2 velocity;
    float age = 0, lifetime = 1;
    float size = 1, rotation = 0, angularVelocity = 0;
};

class ParticleSystem {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& Settings() const { return settings; }
    void SetEmitterPosition(Vec2 world) { emitterPosition = world; }
    Vec2 EmitterPosition() const { return emitterPosition; }

    // Restarts the cycle; emission follows the rate and bursts.
    void Play();
    // Stops emitting; living particles play out unless cleared.
    void Stop(bool clearParticles = false);
    void Clear() { particles.clear(); }
    // Emits now, beyond the rate and bursts (never past maxParticles).
    void Emit(int count, const RandomSource& random);
    // Ages, moves and retires particles, then emits what the elapsed time owes.
    void Step(float deltaSeconds, const RandomSource& random);

    bool IsPlaying() const { return playing; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    Vec2 WorldPosition(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    // One command per particle: `look` scaled by the particle's size (a shape one unit across
    // becomes a particle `size` across), rotated, tinted with its colour.
    void Draw(DrawList& list, const VectorShape& look, std::string_view cacheKey, SortKey key) const;

private:
    void Advance(float deltaSeconds);
    int OwedParticles(float deltaSeconds);
    int BurstsBetween(float from, float to) const;
    Particle Spawn(const RandomSource& random) const;

    ParticleSettings settings;
    std::vector<Particle> particles;
    Vec2 emitterPosition;
    float cycleTime = 0;
    float emissionDebt = 0;
    bool playing = true;
};

}  // namespace engine
