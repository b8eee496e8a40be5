#pragma once
// A sound described as data: layers of tones and noise, each with its own timing, envelope,
// pitch slide, filter and modulation, mixed and passed through a few effects. Music tracks
// are read into the same layers (one per note), so the synthesizer sees only layers.
// SoundRecipeParser reads these from content/sounds/*.json; content/formats/sounds.md is the
// format's documentation.
#include <string>
#include <vector>

namespace engine {

enum class Waveform { SINE, SQUARE, SAW, TRIANGLE, NOISE };
enum class FilterType { NONE, LOW_PASS, HIGH_PASS, BAND_PASS };

// Attack to full level, decay to the sustain level, held until the layer's duration ends,
// then released to silence. Times in seconds, sustain as a fraction of the peak.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.05f;
};

// A slow sine wobble: of pitch for vibrato (depth in semitones), of level for tremolo
// (depth 0..1, the share of the level it takes away at the trough).
struct Modulation {
    float rate = 0.0f;
    float depth = 0.0f;
};

struct Filter {
    FilterType type = FilterType::NONE;
    float cutoff = 1000.0f;     // Hz at the start of the layer
    float cutoffEnd = 1000.0f;  // Hz at the end; moves exponentially from cutoff
    float resonance = 0.7f;     // Q; 0.7 is flat, higher rings at the cutoff
};

struct SoundLayer {
    Waveform wave = Waveform::SINE;
    float frequency = 440.0f;
    float slide = 0.0f;     // semitones over the whole layer, exponential in frequency
    float duty = 0.5f;      // share of the period a square wave is high
    float delay = 0.0f;     // seconds from the start of the sound
    float duration = 0.2f;  // seconds held before the release
    float volume = 1.0f;
    float pan = 0.0f;   // -1 left .. 1 right, stereo recipes only
    unsigned seed = 0;  // varies the noise between layers of one recipe
    Envelope envelope;
    Modulation vibrato;
    Modulation tremolo;
    Filter filter;
};

struct Bitcrush {
    int bits = 16;
    float rate = 44100.0f;  // Hz the signal is held at
};

struct Echo {
    float delay = 0.0f;     // seconds; 0 is no echo
    float feedback = 0.0f;  // share of each repeat fed into the next
    float mix = 0.0f;       // level of the repeats against the dry sound
};

struct SoundEffects {
    float distortion = 0.0f;  // 0 clean .. 1 hard soft-clipping
    Bitcrush bitcrush;
    Echo echo;
};

struct SoundRecipe {
    std::string name;
    std::string file;  // as errors name it
    int channels = 1;
    float volume = 1.0f;
    float duration = 0.0f;  // 0: long enough for every layer and the echo tail
    bool loop = false;      // tails wrap to the start so the clip repeats without a seam
    std::vector<SoundLayer> layers;
    SoundEffects effects;
};

}  // namespace engine
