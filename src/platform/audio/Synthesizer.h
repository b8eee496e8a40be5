#pragma once
// Turns a recipe into a clip. The same recipe always gives the same samples: noise comes from
// a generator seeded by the recipe's name and the layer's number.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

namespace engine {

class Synthesizer {
public:
    // The shortest fade the synthesizer puts on any start or end, so nothing clicks.
    static constexpr float MIN_FADE_SECONDS = 0.002f;
    // A mix louder than this is scaled down to it rather than clipped.
    static constexpr float PEAK_LIMIT = 0.99f;

    static AudioClip Render(const SoundRecipe& recipe);

    // Level of the envelope t seconds into a layer held for the given time.
    static float EnvelopeLevel(const Envelope& envelope, float held, float t);
    // Seconds from a layer's start to the end of its release.
    static float LayerLength(const SoundLayer& layer);

private:
    static float RecipeLength(const SoundRecipe& recipe);
    static void RenderLayer(const SoundLayer& layer, uint64_t seed, int channels, bool wrap,
                            std::vector<float>& buffer);
    static void FinishLevels(const SoundRecipe& recipe, std::vector<float>& buffer);
};

}  // namespace engine
