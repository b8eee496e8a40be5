/*
 * Turns recipe JSON into a flat SoundRecipe. Load reads a file and hands it to Parse, which
 * settles tempo and length first because ReadTracks needs both to place notes in seconds. Layers
 * written out in the file come first, then one layer for each pitch of each note, copied from the
 * note's instrument. Once all layers are collected, a last pass numbers them and checks their
 * start times. The first fault found throws, so no partly read recipe is returned.
 */
#include "platform/audio/SoundRecipeParser.h"

#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/ContentReader.h"

namespace engine {

namespace {

constexpr float MAX_SECONDS = 60.0f;
constexpr float MAX_VOLUME = 4.0f;
constexpr float MAX_FREQUENCY = 20000.0f;
// Marks a note of a noise instrument, which has no pitch.
constexpr std::string_view UNPITCHED = "-";

Waveform ReadWave(const ContentReader& reader) {
    return reader.Enum<Waveform>("wave",
                                   {{"sine", Waveform::SINE},
                                    {"square", Waveform::SQUARE},
                                    {"saw", Waveform::SAW},
                                    {"triangle", Waveform::TRIANGLE},
                                    {"noise", Waveform::NOISE}},
                                   Waveform::SINE);
}

Envelope ReadEnvelope(const ContentReader& reader) {
    reader.AllowOnly({"attack", "decay", "sustain", "release"});
    // The struct's own initialisers serve as the defaults, so they are stated in one place.
    Envelope envelope;
    envelope.attack = reader.Float("attack", envelope.attack, 0, 10);
    envelope.decay = reader.Float("decay", envelope.decay, 0, 10);
    envelope.sustain = reader.Float("sustain", envelope.sustain, 0, 1);
    envelope.release = reader.Float("release", envelope.release, 0, 10);
    return envelope;
}

// The depth limit comes from the caller because the unit differs: semitones for vibrato, a share
// of the level for tremolo.
Modulation ReadModulation(const ContentReader& reader, float maxDepth) {
    reader.AllowOnly({"rate", "depth"});
    return {reader.Float("rate", 0, 0, 100), reader.Float("depth", 0, 0, maxDepth)};
}

Filter ReadFilter(const ContentReader& reader) {
    reader.AllowOnly({"type", "cutoff", "cutoffEnd", "resonance"});
    Filter filter;
    filter.type = reader.Enum<FilterType>("type",
                                            {{"none", FilterType::NONE},
                                             {"lowpass", FilterType::LOW_PASS},
                                             {"highpass", FilterType::HIGH_PASS},
                                             {"bandpass", FilterType::BAND_PASS}},
                                            FilterType::NONE);
    filter.cutoff = reader.Float("cutoff", filter.cutoff, 20, MAX_FREQUENCY);
    // Defaults to the cutoff just read, not the struct's 1000 Hz, so a file that gives only cutoff
    // gets a filter that stays put. The cutoff must therefore be read first.
    filter.cutoffEnd = reader.Float("cutoffEnd", filter.cutoff, 20, MAX_FREQUENCY);
    filter.resonance = reader.Float("resonance", filter.resonance, 0.1f, 20);
    return filter;
}

// Gives the slide in semitones, whichever way the file states it. An end frequency becomes 12 *
// log2(end / start): 440 to 880 Hz is 12, 440 to 220 Hz is -12. The start must be above zero;
// ReadLayer keeps it at 1 Hz or more. The limit of 96 applies only to a slide written directly.
float ReadSlide(const ContentReader& reader, float frequency) {
    if (reader.Has("frequencyEnd") && reader.Has("slide"))
        throw reader.Error("frequencyEnd", "give either frequencyEnd or slide, not both");
    if (reader.Has("frequencyEnd"))
        return 12.0f * std::log2(reader.Float("frequencyEnd", 0, 1, MAX_FREQUENCY) / frequency);
    return reader.Float("slide", 0, -96, 96);
}

// The pitches of one note entry: a number in Hz, or note names separated by spaces (a chord).
std::vector<float> ReadPitches(const ContentReader& pitch, bool pitched) {
    if (pitch.Json().is_number()) return {pitch.AsFloat(1, MAX_FREQUENCY)};
    if (!pitch.Json().is_string()) throw pitch.Error("expected a note name or a frequency");
    const std::string text = pitch.AsString();
    // Only a text that is "-" and nothing else means unpitched; inside a chord it is looked up as
    // a note name and rejected. The 0 returned tells ReadTracks to keep the instrument's
    // frequency.
    if (text == UNPITCHED) {
        if (pitched) throw pitch.Error("\"-\" is for noise instruments; name a note");
        return {0.0f};
    }
    std::vector<float> pitches;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const float hz = SoundRecipeParser::NoteFrequency(word);
        if (hz <= 0) throw pitch.Error("\"" + word + "\" is not a note name (like A4, C#3, Bb2)");
        pitches.push_back(hz);
    }
    // Reached by empty text or text made only of spaces, where the loop finds no word.
    if (pitches.empty()) throw pitch.Error("no note given");
    return pitches;
}

float ReadNoteNumber(const std::vector<ContentReader>& note, std::size_t index, float fallback, float min,
                     float max) {
    // Covers the optional velocity: a note of three entries has no index 3, so the fallback is
    // used.
    return index < note.size() ? note[index].AsFloat(min, max) : fallback;
}

}  // namespace

SoundRecipe SoundRecipeParser::Load(const std::filesystem::path& path, std::string file) {
    const nlohmann::json json = ContentReader::ReadFile(path, file);
    // The stem of "Hit1.json" is "Hit1", which becomes the clip's name.
    return Parse(json, path.stem().string(), std::move(file));
}

SoundRecipe SoundRecipeParser::Parse(const nlohmann::json& json, std::string name, std::string file) {
    const ContentReader reader(json, file);
    reader.AllowOnly({"stereo", "volume", "duration", "loop", "layers", "effects", "tempo", "beats",
                      "instruments", "tracks"});
    SoundRecipe recipe;
    recipe.name = std::move(name);
    recipe.file = std::move(file);
    recipe.channels = reader.Bool("stereo", false) ? 2 : 1;
    recipe.volume = reader.Float("volume", recipe.volume, 0, MAX_VOLUME);
    recipe.loop = reader.Bool("loop", false);

    const float tempo = reader.Float("tempo", 120, 1, 999);
    // At tempo 120 a beat lasts 0.5 s, so 16 beats make a duration of 8 s.
    const float beatSeconds = 60.0f / tempo;
    if (reader.Has("beats") && reader.Has("duration"))
        throw reader.Error("beats", "give either beats or duration, not both");
    if (reader.Has("beats"))
        recipe.duration = reader.Float("beats", 0, 0.25f, 256) * beatSeconds;
    else
        recipe.duration = reader.Float("duration", 0, 0.001f, MAX_SECONDS);
    // Only beats can get here: 256 beats at tempo 60 are within the beat limit yet last 256 s.
    if (recipe.duration > MAX_SECONDS) throw reader.Error("beats", "the sound would last over 60 s");
    if (recipe.loop && recipe.duration <= 0)
        throw reader.Error("loop", "a loop needs its length: give duration or beats");

    for (const ContentReader& layer : reader.Array("layers"))
        recipe.layers.push_back(ReadLayer(layer, recipe.channels == 2, false));
    ReadTracks(reader, recipe, beatSeconds);
    ReadEffects(reader.Child("effects"), recipe.effects);

    if (recipe.layers.empty()) throw reader.Error("layers", "a sound needs at least one layer or note");
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        // Numbered only now because notes copied from one instrument share its seed, and their
        // noise would not differ. The number is the position in the list, so inserting a layer
        // changes the seeds of those after it.
        recipe.layers[i].seed = static_cast<unsigned>(i);
        // A start exactly at the end is rejected as well. Without a set duration there is no end
        // to compare with.
        if (recipe.duration > 0 && recipe.layers[i].delay >= recipe.duration)
            throw reader.Error("layers", "layer " + std::to_string(i) + " starts after the sound ends");
    }
    return recipe;
}

SoundLayer SoundRecipeParser::ReadLayer(const ContentReader& reader, bool stereo, bool instrument) {
    // An instrument may not set frequency, delay or duration, since each note supplies them, nor
    // frequencyEnd, since a slide to a fixed pitch would differ from note to note.
    if (instrument)
        reader.AllowOnly(
            {"wave", "slide", "duty", "volume", "pan", "envelope", "vibrato", "tremolo", "filter"});
    else
        reader.AllowOnly({"wave", "frequency", "frequencyEnd", "slide", "duty", "delay", "duration", "volume",
                          "pan", "envelope", "vibrato", "tremolo", "filter"});
    SoundLayer layer;
    layer.wave = ReadWave(reader);
    layer.frequency = reader.Float("frequency", layer.frequency, 1, MAX_FREQUENCY);
    layer.slide = ReadSlide(reader, layer.frequency);
    layer.duty = reader.Float("duty", layer.duty, 0.01f, 0.99f);
    layer.delay = reader.Float("delay", layer.delay, 0, MAX_SECONDS);
    layer.duration = reader.Float("duration", layer.duration, 0.001f, MAX_SECONDS);
    layer.volume = reader.Float("volume", layer.volume, 0, MAX_VOLUME);
    layer.pan = reader.Float("pan", layer.pan, -1, 1);
    // A pan of 0 is accepted in mono, as it asks for nothing.
    if (layer.pan != 0 && !stereo) throw reader.Error("pan", "panning needs a stereo recipe");
    layer.envelope = ReadEnvelope(reader.Child("envelope"));
    layer.vibrato = ReadModulation(reader.Child("vibrato"), 24);
    layer.tremolo = ReadModulation(reader.Child("tremolo"), 1);
    layer.filter = ReadFilter(reader.Child("filter"));
    return layer;
}

void SoundRecipeParser::ReadTracks(const ContentReader& reader, SoundRecipe& recipe, float beatSeconds) {
    const ContentReader instruments = reader.Child("instruments");
    std::map<std::string, SoundLayer> byName;
    // Each instrument is read, even one that no track uses, so a mistake in it still shows up.
    for (const std::string& name : instruments.Keys())
        byName[name] = ReadLayer(instruments.Child(name), recipe.channels == 2, true);

    // The length in beats bounds where notes may start: 4 s at 0.5 s a beat gives 8. The range
    // check below still admits beat 8 itself, so a separate test rejects it. With no set duration
    // the limit is 256 beats.
    const float loopBeats = recipe.duration > 0 ? recipe.duration / beatSeconds : 256.0f;
    for (const ContentReader& track : reader.Array("tracks")) {
        track.AllowOnly({"instrument", "volume", "notes"});
        const std::string instrumentName = track.String("instrument", "");
        const auto found = byName.find(instrumentName);
        if (found == byName.end())
            throw track.Error("instrument", "no instrument \"" + instrumentName + "\" in instruments");
        const SoundLayer& instrument = found->second;
        const float trackVolume = track.Float("volume", 1, 0, MAX_VOLUME);
        for (const ContentReader& note : track.Array("notes")) {
            // Checked before the entries are indexed below; velocity is the only one that may be
            // left out.
            if (!note.Json().is_array() || note.Json().size() < 3 || note.Json().size() > 4)
                throw note.Error("expected [beat, pitch, beats] or [beat, pitch, beats, velocity]");
            const std::vector<ContentReader> entry = note.AsArray();
            const float beat = ReadNoteNumber(entry, 0, 0, 0, loopBeats);
            if (recipe.duration > 0 && beat >= loopBeats) throw entry[0].Error("starts after the sound ends");
            const auto pitches = ReadPitches(entry[1], instrument.wave != Waveform::NOISE);
            const float beats = ReadNoteNumber(entry, 2, 1, 1.0f / 64, 256);
            const float velocity = ReadNoteNumber(entry, 3, 1, 0, MAX_VOLUME);
            // Each pitch of a chord becomes a layer of its own at the full note volume, so a
            // three-note chord adds three layers without lowering their level.
            for (float pitch : pitches) {
                SoundLayer layer = instrument;
                layer.frequency = pitch > 0 ? pitch : layer.frequency;
                layer.delay = beat * beatSeconds;
                layer.duration = beats * beatSeconds;
                // The three levels multiply: 0.5, 0.8 and 0.5 give 0.2. Each is limited on its
                // own, the product is not.
                layer.volume = instrument.volume * trackVolume * velocity;
                recipe.layers.push_back(layer);
            }
        }
    }
}

void SoundRecipeParser::ReadEffects(const ContentReader& reader, SoundEffects& effects) {
    reader.AllowOnly({"distortion", "bitcrush", "echo"});
    effects.distortion = reader.Float("distortion", 0, 0, 1);
    const ContentReader bitcrush = reader.Child("bitcrush");
    bitcrush.AllowOnly({"bits", "rate"});
    effects.bitcrush.bits = bitcrush.Int("bits", 16, 1, 16);
    effects.bitcrush.rate = bitcrush.Float("rate", 44100, 100, 44100);
    const ContentReader echo = reader.Child("echo");
    echo.AllowOnly({"delay", "feedback", "mix"});
    effects.echo.delay = echo.Float("delay", 0, 0, 2);
    // Kept below 1 so that repeats die away; SynthEffects::EchoTail also divides by the logarithm
    // of this value, which would be 0 at 1.
    effects.echo.feedback = echo.Float("feedback", 0, 0, 0.95f);
    effects.echo.mix = echo.Float("mix", 0, 0, 1);
}

// Works out a MIDI number, then the equal-tempered frequency. "C#3" is semitone 0 + 1 in octave 3,
// so 12 * 4 + 1 = 49, which is 20 semitones below A4 (69), or about 138.6 Hz.
float SoundRecipeParser::NoteFrequency(std::string_view note) {
    // Octaves begin at C, so A and B are the highest semitones of theirs although they come first
    // in the alphabet.
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0;
    int semitone = SEMITONES[note[0] - 'A'];
    std::size_t at = 1;
    // Moves past the sign as it reads it. The result may leave 0..11, which carries into the next
    // octave: "Cb4" gives 59, the same as "B3".
    if (note[at] == '#' || note[at] == 'b') semitone += note[at++] == '#' ? 1 : -1;
    const std::string_view octaveText = note.substr(at);
    const bool negative = !octaveText.empty() && octaveText[0] == '-';
    const std::string_view digits = octaveText.substr(negative ? 1 : 0);
    // Exactly one digit must remain, so "C#" and "A10" are both rejected.
    if (digits.size() != 1 || digits[0] < '0' || digits[0] > '9') return 0;
    const int octave = (negative ? -1 : 1) * (digits[0] - '0');
    if (octave < -1) return 0;
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

}  // namespace engine
