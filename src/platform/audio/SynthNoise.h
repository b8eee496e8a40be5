#pragma once
// White noise for the synthesizer from its own small generator, so a recipe sounds the same on
// every load and machine and never draws from the game's random sequence.
#include <cstdint>
#include <string_view>

namespace engine {

class SynthNoise {
public:
    explicit SynthNoise(uint64_t seed);
    // The seed of one layer of a named recipe.
    static uint64_t SeedFor(std::string_view recipeName, unsigned layer);
    // Uniform in [-1, 1).
    float Next();

private:
    uint64_t state;
};

}  // namespace engine
