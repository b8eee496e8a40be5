/*
 * Ties a ParticleSystem to a scene object. Update moves the emitter to the object and then steps
 * the simulation, and Submit draws the particles with the look and its key. The look and lookKey
 * belong together: whatever replaces the shape must also replace the key.
 */
#include "platform/scene/ParticleEmitter.h"

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/VectorShapeReader.h"
#include "platform/scene/ParticleSettingsReader.h"

namespace engine {

namespace {
VectorShape UnitCircle() { return VectorShape{{VectorPrimitive::Circle({}, 0.5f, Color{})}}; }

std::string NextLookKey() {
    // The counter lasts for the whole run, so each custom look gets a new key, even when two
    // shapes are equal.
    static uint64_t next = 0;
    return "particle#" + std::to_string(++next);
}
}  // namespace

ParticleEmitter::ParticleEmitter() : ParticleEmitter(ParticleSettings{}) {}

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : particles(std::move(settings)) {
    // Emitters with the default look share this one circle and its fixed key. Its radius of 0.5
    // makes it one unit across.
    static const auto circle = std::make_shared<const VectorShape>(UnitCircle());
    look = circle;
    lookKey = "particle#circle";
}

void ParticleEmitter::SetSettings(ParticleSettings settings) {
    const bool wasPlaying = particles.IsPlaying();
    // Live particles go with the old system. Its play state is read beforehand, so that an emitter
    // that was stopped stays stopped under the new settings.
    particles = ParticleSystem(std::move(settings));
    if (!wasPlaying) particles.Stop();
}

void ParticleEmitter::SetLook(VectorShape shape) {
    look = std::make_shared<const VectorShape>(std::move(shape));
    lookKey = NextLookKey();
}

float ParticleEmitter::RandomUnit() { return Random::Value(); }

void ParticleEmitter::Emit(int count) {
    // The object may have moved since the last Update, so the position is refreshed before the
    // particles are emitted.
    particles.SetEmitterPosition(transform().position().xy());
    particles.Emit(count, RandomUnit);
}

void ParticleEmitter::Awake() {
    if (!playOnEnable) particles.Stop(true);
}

void ParticleEmitter::OnEnable() {
    particles.SetEmitterPosition(transform().position().xy());
    if (playOnEnable) particles.Play();
}

void ParticleEmitter::OnDisable() { particles.Stop(true); }

void ParticleEmitter::Update() {
    // The move precedes the step, so that particles born in this step start from the object's
    // present position.
    particles.SetEmitterPosition(transform().position().xy());
    particles.Step(useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime(), RandomUnit);
}

void ParticleEmitter::Submit(RenderContext& context) {
    particles.Draw(context.list, *look, lookKey, SortKeyIn(context.layers));
}

void ParticleEmitter::Read(const ContentReader& reader, const SortingLayers& layers) {
    reader.AllowOnly({"duration", "looping", "emissionRate", "bursts", "startLifetime", "startSpeed",
                      "direction", "spread", "emitRadius", "startSize", "startRotation",
                      "angularVelocity", "gravity", "startColor", "colorOverLife", "sizeOverLife",
                      "maxParticles", "space", "shapes", "playOnEnable", "useRealTime",
                      "sortingLayer", "sortingOrder"});
    SetSettings(ParticleSettingsReader::Read(reader));
    playOnEnable = reader.Bool("playOnEnable", playOnEnable);
    useRealTime = reader.Bool("useRealTime", useRealTime);
    ReadSorting(reader, layers);
    // Without the field the present look stays, whether that is the default circle or an earlier
    // SetLook.
    if (reader.Has("shapes")) SetLook(VectorShapeReader::Read(reader, "shapes"));
}

}  // namespace engine
