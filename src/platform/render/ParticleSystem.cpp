/*
 * Simulates an emitter in steps and queues a shape for each visible particle. A step first ages
 * and moves the living particles, then works out how many new ones the elapsed time owes and
 * spawns them up to the limit. Fractions of a particle and the place in the cycle carry over
 * between steps, so the emission rate holds at varying step lengths. Colour and size are not
 * stored as they change but computed from age when asked for.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Affine.h"

namespace engine {

ParticleSystem::ParticleSystem(ParticleSettings settings_) : settings(std::move(settings_)) {
    // A zero duration would keep the wrap loop in OwedParticles from ending.
    settings.duration = std::max(settings.duration, 1e-3f);
    settings.maxParticles = std::max(settings.maxParticles, 0);
}

// Living particles are kept. Only the cycle restarts, and a part-owed particle is dropped.
void ParticleSystem::Play() {
    playing = true;
    cycleTime = 0;
    emissionDebt = 0;
}

void ParticleSystem::Stop(bool clearParticles) {
    playing = false;
    if (clearParticles) Clear();
}

void ParticleSystem::Emit(int count, const RandomSource& random) {
    int room = settings.maxParticles - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) particles.push_back(Spawn(random));
}

void ParticleSystem::Step(float deltaSeconds, const RandomSource& random) {
    if (deltaSeconds <= 0) return;
    // Moving comes before emitting, so newborns stay at their start position with age 0 until the
    // next step.
    Advance(deltaSeconds);
    Emit(OwedParticles(deltaSeconds), random);
}

void ParticleSystem::Advance(float dt) {
    std::erase_if(particles, [dt](Particle& p) {
        p.age += dt;
        if (p.age >= p.lifetime) return true;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        return false;
    });
    // Gravity after the move: a particle keeps its start velocity for its first step.
    for (auto& p : particles) p.velocity += settings.gravity * dt;
}

int ParticleSystem::OwedParticles(float dt) {
    if (!playing) return 0;
    float from = cycleTime;
    float to = cycleTime + dt;
    if (!settings.looping) to = std::min(to, settings.duration);
    // At 10 per second, a step of 0.25 s owes 2.5: two are emitted now and 0.5 waits for the next
    // step.
    emissionDebt += settings.emissionRate * (to - from);
    int count = static_cast<int>(std::floor(emissionDebt));
    emissionDebt -= static_cast<float>(count);
    // Each pass closes one cycle. With a duration of 5, a looping step from 4.9 to 5.1 counts
    // bursts in [4.9, 5) and then in [0, 0.1). A system that doesn't loop had its end clamped to
    // the duration, so it stops here.
    while (to >= settings.duration) {
        count += BurstsBetween(from, settings.duration);
        if (!settings.looping) {
            playing = false;
            cycleTime = settings.duration;
            return count;
        }
        from = 0;
        to -= settings.duration;
    }
    count += BurstsBetween(from, to);
    cycleTime = to;
    return count;
}

// The range is half open, so a burst on the border of two steps fires once, in the later step. A
// burst timed at the full duration or beyond does not fire.
int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = 0;
    for (const auto& burst : settings.bursts)
        if (burst.time >= from && burst.time < to) count += burst.count;
    return count;
}

// The order of the random draws is part of a seeded replay: adding, removing or swapping one
// changes the particles that follow.
Particle ParticleSystem::Spawn(const RandomSource& random) const {
    Particle p;
    // A lifetime above zero keeps the age / lifetime division in ColorOf and SizeOf valid.
    p.lifetime = std::max(settings.startLifetime.Pick(random()), 1e-3f);
    float speed = settings.startSpeed.Pick(random());
    // Direction 90 with spread 30 gives angles from 75 up to 105 degrees.
    float angle = (settings.direction + settings.spread * (random() - 0.5f)) * mathf::DEG_TO_RAD;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    float placeAngle = random() * 2 * mathf::PI;
    // The square root spreads starts evenly over the disc rather than crowding the centre.
    float placeDistance = settings.emitRadius * std::sqrt(random());
    Vec2 offset{std::cos(placeAngle) * placeDistance, std::sin(placeAngle) * placeDistance};
    p.position = settings.space == ParticleSettings::Space::WORLD ? emitterPosition + offset : offset;
    p.size = settings.startSize.Pick(random());
    p.rotation = settings.startRotation.Pick(random());
    p.angularVelocity = settings.angularVelocity.Pick(random());
    return p;
}

Vec2 ParticleSystem::WorldPosition(const Particle& particle) const {
    return settings.space == ParticleSettings::Space::WORLD ? particle.position : emitterPosition + particle.position;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    Color over = LifeCurve::Evaluate(settings.colorOverLife, particle.age / particle.lifetime);
    const Color& start = settings.startColor;
    return {start.r * over.r, start.g * over.g, start.b * over.b, start.a * over.a};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * LifeCurve::Evaluate(settings.sizeOverLife, particle.age / particle.lifetime);
}

void ParticleSystem::Draw(DrawList& list, const VectorShape& look, std::string_view cacheKey, SortKey key) const {
    for (const auto& particle : particles) {
        float size = SizeOf(particle);
        if (size <= 0) continue;
        Affine transform = Affine::TranslateRotateScale(WorldPosition(particle), particle.rotation, {size, size});
        list.AddVectorShape(look, cacheKey, transform, ColorOf(particle), key);
    }
}

}  // namespace engine
