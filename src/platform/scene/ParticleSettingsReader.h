#pragma once
// Reads a particle emitter's settings from scene content (see content/formats/scene.md).
#include "platform/ContentReader.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

class ParticleSettingsReader {
public:
    // Reads the settings fields of the reader's object; other fields are left to the caller.
    static ParticleSettings Read(const ContentReader& reader);

private:
    // A number (both ends) or [min, max].
    static FloatRange ReadRange(const ContentReader& reader, std::string_view field, FloatRange fallback);
    static std::vector<ParticleSettings::Burst> ReadBursts(const ContentReader& reader);
    static std::vector<ColorKey> ReadColorKeys(const ContentReader& reader);
    static std::vector<FloatKey> ReadFloatKeys(const ContentReader& reader);
    static float ReadKeyTime(const ContentReader& key, float previous);
    static float NonNegative(const ContentReader& reader, std::string_view field, float fallback);
};

}  // namespace engine
