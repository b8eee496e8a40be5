/*
 * Hashes a recipe name and layer number into a seed, then steps a 64-bit state from it to make
 * repeatable noise samples.
 */
#include "platform/audio/SynthNoise.h"

namespace engine {

SynthNoise::SynthNoise(uint64_t seed) : state(seed) {}

uint64_t SynthNoise::SeedFor(std::string_view recipeName, unsigned layer) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : recipeName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash ^ (0x9E3779B97F4A7C15ull * (layer + 1ull));
}

float SynthNoise::Next() {
    // splitmix64: every seed, zero included, gives a full-quality sequence.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const auto top24 = static_cast<uint32_t>(z >> 40);
    // 24 bits fit a float exactly: 0 gives -1 and the top value 16777215 gives just under 1.
    return static_cast<float>(top24) / 8388608.0f - 1.0f;
}

}  // namespace engine
