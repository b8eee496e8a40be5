/*
 * Reads particle settings from content field by field and throws at the first value that breaks a
 * rule. Read handles the simple fields and leaves ranges, bursts and keys over a particle's life
 * to helpers. Both key lists go through ReadKeyTime, which keeps them in time order. Unknown
 * fields are not refused at this level, because the same object also carries the emitter's own
 * fields.
 */
#include "platform/scene/ParticleSettingsReader.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// One emitter's particles live in memory at once and cost a draw each: a few thousand is
// already more than a battle shows.
constexpr int MAX_PARTICLES = 10000;
constexpr float MAX_SECONDS = 3600;
// Keeps a duration strictly above zero while still permitting a very short one.
constexpr float MIN_DURATION = 0.001f;

}  // namespace

ParticleSettings ParticleSettingsReader::Read(const ContentReader& reader) {
    // The defaults of a fresh ParticleSettings serve as fallbacks, so a missing field keeps its
    // default.
    ParticleSettings s;
    s.duration = reader.Float("duration", s.duration, MIN_DURATION, MAX_SECONDS);
    s.looping = reader.Bool("looping", s.looping);
    // A rate of 0 is allowed, which leaves an emitter that relies on its bursts or on Emit calls.
    s.emissionRate = reader.Float("emissionRate", s.emissionRate, 0, MAX_PARTICLES);
    s.bursts = ReadBursts(reader);
    s.startLifetime = ReadRange(reader, "startLifetime", s.startLifetime);
    // Both ends are tested because ReadRange keeps them in the order written: for [2, 0] a test of
    // min alone would pass.
    if (s.startLifetime.min <= 0 || s.startLifetime.max <= 0) throw reader.Error("startLifetime", "must be above 0");
    s.startSpeed = ReadRange(reader, "startSpeed", s.startSpeed);
    s.direction = reader.Float("direction", s.direction);
    s.spread = NonNegative(reader, "spread", s.spread);
    s.emitRadius = NonNegative(reader, "emitRadius", s.emitRadius);
    s.startSize = ReadRange(reader, "startSize", s.startSize);
    s.startRotation = ReadRange(reader, "startRotation", s.startRotation);
    s.angularVelocity = ReadRange(reader, "angularVelocity", s.angularVelocity);
    s.gravity = reader.Vec2("gravity", s.gravity);
    s.startColor = reader.Color("startColor", s.startColor);
    s.colorOverLife = ReadColorKeys(reader);
    s.sizeOverLife = ReadFloatKeys(reader);
    s.maxParticles = reader.Int("maxParticles", s.maxParticles, 0, MAX_PARTICLES);
    s.space = reader.Enum<ParticleSettings::Space>(
        "space", {{"local", ParticleSettings::Space::LOCAL}, {"world", ParticleSettings::Space::WORLD}}, s.space);
    return s;
}

FloatRange ParticleSettingsReader::ReadRange(const ContentReader& reader, std::string_view field, FloatRange fallback) {
    // This has to come before the lookup below, as indexing JSON with an absent key is not a
    // checked access.
    if (!reader.Has(field)) return fallback;
    const nlohmann::json& value = reader.Json()[std::string(field)];
    // A single number becomes a range without width: 5 gives min 5 and max 5, while [1, 3] gives 1
    // and 3.
    if (value.is_number()) return {value.get<float>(), value.get<float>()};
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
        return {value[0].get<float>(), value[1].get<float>()};
    throw reader.Error(field, "expected a number or [min, max]");
}

std::vector<ParticleSettings::Burst> ParticleSettingsReader::ReadBursts(const ContentReader& reader) {
    std::vector<ParticleSettings::Burst> bursts;
    for (const ContentReader& burst : reader.Array("bursts")) {
        burst.AllowOnly({"time", "count"});
        // The time may be left out and is then 0, but the count is required. Bursts, unlike keys,
        // may be listed in any time order.
        float time = burst.Float("time", 0, 0, MAX_SECONDS);
        int count = burst.RequireInt("count");
        if (count < 0 || count > MAX_PARTICLES) throw burst.Error("count", ContentReader::RangeProblem(0, MAX_PARTICLES));
        bursts.push_back({time, count});
    }
    return bursts;
}

std::vector<ColorKey> ParticleSettingsReader::ReadColorKeys(const ContentReader& reader) {
    std::vector<ColorKey> keys;
    for (const ContentReader& key : reader.Array("colorOverLife")) {
        key.AllowOnly({"time", "color"});
        // The previous key's time is the lower limit for this one, and the first key is held to 0.
        // Braced values are evaluated from left to right, so a bad time is reported before a bad
        // colour.
        keys.push_back({ReadKeyTime(key, keys.empty() ? 0 : keys.back().time), key.RequireColor("color")});
    }
    return keys;
}

std::vector<FloatKey> ParticleSettingsReader::ReadFloatKeys(const ContentReader& reader) {
    std::vector<FloatKey> keys;
    for (const ContentReader& key : reader.Array("sizeOverLife")) {
        key.AllowOnly({"time", "value"});
        keys.push_back({ReadKeyTime(key, keys.empty() ? 0 : keys.back().time), key.RequireFloat("value")});
    }
    return keys;
}

float ParticleSettingsReader::ReadKeyTime(const ContentReader& key, float previous) {
    float time = key.RequireFloat("time");
    if (time < 0 || time > 1) throw key.Error("time", "must be from 0 (birth) to 1 (death)");
    // Equal times pass: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.3 fails at the third key.
    if (time < previous) throw key.Error("time", "keys must be in time order");
    return time;
}

float ParticleSettingsReader::NonNegative(const ContentReader& reader, std::string_view field, float fallback) {
    float value = reader.Float(field, fallback);
    // The check runs on the fallback as well, so a default passed in must itself be 0 or more.
    if (value < 0) throw reader.Error(field, "must not be negative");
    return value;
}

}  // namespace engine
