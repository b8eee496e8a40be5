/*
 * Feeds small JSON recipes to the parser and checks both outcomes: the SoundRecipe built from
 * valid text and the ContentError thrown for bad text. Rejected recipes sit in a table that runs
 * as one test per row, so a new validation rule needs only a new row. The other tests cover note
 * names, the turning of tracks into layers, default values, loop length and loading from files.
 */
#include <gtest/gtest.h>

#include "../../CaseNames.h"
#include "AudioTestSupport.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

// One rejected recipe: its JSON, the exact path of the field to blame, and a fragment the message
// must contain. Indices in the path count from 0, so layers[1].envelope.atack lies in the second
// layer.
struct BadRecipe {
    const char* json;
    const char* field;
    const char* problem;
};

// Lets GoogleTest print a failing parameter as its JSON rather than as raw bytes. It must stay in
// the namespace of BadRecipe to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const BadRecipe& bad) { return out << bad.json; }

class BadRecipeTest : public testing::TestWithParam<BadRecipe> {};

TEST_P(BadRecipeTest, NamesTheFileAndTheField) {
    const BadRecipe& bad = GetParam();
    try {
        Recipe(bad.json, "Bad");
        // Reached only when the recipe was accepted; FAIL then records the failure and returns
        // from the test.
        FAIL() << "accepted " << bad.json;
    } catch (const ContentError& error) {
        // The file is derived from the name "Bad" passed to Recipe above, though no such file is
        // read.
        EXPECT_EQ(error.file(), "sounds/Bad.json");
        EXPECT_EQ(error.field(), bad.field);
        EXPECT_NE(std::string(error.what()).find(bad.problem), std::string::npos) << error.what();
    }
}

// The lambda at the end names each test from field and problem, and GoogleTest needs unique names,
// so no two rows may share both; the two rows for tracks[0].notes[0][1] differ in their problem.
// In the last row the sound is 4 beats long and the second note starts on beat 4, exactly at its
// end, which is already too late: a start must lie strictly before the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecipeTest,
    testing::Values(
        BadRecipe{R"({"layers": [{"frequency": -5}]})", "layers[0].frequency", "between 1 and 20000"},
        BadRecipe{R"({"layers": [{"wave": "organ"}]})", "layers[0].wave", "unknown value \"organ\""},
        BadRecipe{R"({"layers": [{"duration": "long"}]})", "layers[0].duration", "expected a number"},
        BadRecipe{R"({"layers": [{}, {"envelope": {"atack": 0.1}}]})", "layers[1].envelope.atack",
                  "unknown field"},
        BadRecipe{R"({"layers": [{"envelope": {"sustain": 2}}]})", "layers[0].envelope.sustain",
                  "between 0 and 1"},
        BadRecipe{R"({"layers": [{"filter": {"type": "notch"}}]})", "layers[0].filter.type", "unknown value"},
        BadRecipe{R"({"layers": [{"vibrato": 3}]})", "layers[0].vibrato", "expected an object"},
        BadRecipe{R"({"layers": [{"pan": 0.5}]})", "layers[0].pan", "stereo"},
        BadRecipe{R"({"layers": [{"frequencyEnd": 220, "slide": 3}]})", "layers[0].frequencyEnd", "not both"},
        BadRecipe{R"({"layers": []})", "layers", "at least one"},
        BadRecipe{R"({"layers": {}})", "layers", "expected an array"},
        BadRecipe{R"({"volme": 1, "layers": [{}]})", "volme", "unknown field"},
        BadRecipe{R"({"loop": true, "layers": [{}]})", "loop", "needs its length"},
        BadRecipe{R"({"duration": 0.5, "layers": [{"delay": 0.6}]})", "layers",
                  "starts after the sound ends"},
        BadRecipe{R"({"beats": 4, "duration": 2, "layers": [{}]})", "beats", "not both"},
        BadRecipe{R"({"layers": [{}], "effects": {"echo": {"feedback": 1.5}}})", "effects.echo.feedback",
                  "between 0 and 0.95"},
        BadRecipe{R"({"layers": [{}], "effects": {"bitcrush": {"bits": 4.5}}})", "effects.bitcrush.bits",
                  "expected an integer"},
        BadRecipe{R"({"tracks": [{"instrument": "piano", "notes": []}]})", "tracks[0].instrument",
                  "no instrument \"piano\""},
        BadRecipe{R"({"instruments": {"keys": {"frequency": 440}}})", "instruments.keys.frequency",
                  "unknown field"},
        BadRecipe{
            R"({"instruments": {"keys": {}}, "tracks": [{"instrument": "keys", "notes": [[0, "H4", 1]]}]})",
            "tracks[0].notes[0][1]", "\"H4\" is not a note name"},
        BadRecipe{
            R"({"instruments": {"keys": {}}, "tracks": [{"instrument": "keys", "notes": [[0, "-", 1]]}]})",
            "tracks[0].notes[0][1]", "noise instruments"},
        BadRecipe{
            R"({"instruments": {"keys": {}}, "tracks": [{"instrument": "keys", "notes": [[0, "C4"]]}]})",
            "tracks[0].notes[0]", "expected [beat, pitch, beats]"},
        BadRecipe{
            R"({"instruments": {"keys": {}}, "tracks": [{"instrument": "keys", "notes": [[0, "C4", 0]]}]})",
            "tracks[0].notes[0][2]", "between"},
        BadRecipe{R"({"loop": true, "beats": 4, "instruments": {"keys": {}},
                      "tracks": [{"instrument": "keys", "notes": [[1, "C4", 1], [4, "C4", 1]]}]})",
                  "tracks[0].notes[1][0]", "starts after the sound ends"}),
    [](const auto& info) { return casenames::CaseName(info.param.field, info.param.problem); });

TEST(SoundRecipeParserTest, NoteNamesGiveEqualTemperedFrequencies) {
    // A result of 0 means the text is not a note name: H is no accepted letter, a4 is lower case,
    // A and C# lack an octave, and the octave of A10 is refused. In B-1 the minus belongs to the
    // octave. Values count semitones from A4, so C4, nine below, is 440 * 2^(-9/12) = 261.626.
    const std::pair<const char*, float> cases[] = {{"A4", 440.0f},    {"A3", 220.0f},    {"C4", 261.626f},
                                                   {"C#4", 277.183f}, {"Db4", 277.183f}, {"Bb2", 116.541f},
                                                   {"B-1", 15.434f},  {"H4", 0.0f},      {"A", 0.0f},
                                                   {"a4", 0.0f},      {"A10", 0.0f},     {"C#", 0.0f}};
    for (const auto& [name, hz] : cases)
        EXPECT_NEAR(SoundRecipeParser::NoteFrequency(name), hz, 0.01f) << name;
}

TEST(SoundRecipeParserTest, NotesBecomeLayersTimedByTempo) {
    const SoundRecipe recipe = Recipe(R"({"tempo": 90,
        "instruments": {"keys": {"wave": "square", "volume": 0.5, "envelope": {"release": 0.3}}, "drum": {"wave": "noise"}},
        "tracks": [{"instrument": "keys", "volume": 0.8, "notes": [[1.5, "C4 E4 G4", 2, 0.5]]},
                   {"instrument": "drum", "notes": [[0, "-", 0.25]]}]})");
    // The chord string gives three layers and the drum note one, in track order. The assertion
    // also guards the indexing below.
    ASSERT_EQ(recipe.layers.size(), 4u);
    // Seconds per beat, here 0.667. The chord therefore starts at 1.5 beats = 1 s and is held for
    // 2 beats = 1.333 s, and its volume is 0.5 * 0.8 * 0.5 = 0.2.
    const float beat = 60.0f / 90.0f;
    for (int i = 0; i < 3; ++i) {
        const SoundLayer& chordNote = recipe.layers[static_cast<std::size_t>(i)];
        EXPECT_EQ(chordNote.wave, Waveform::SQUARE);
        EXPECT_NEAR(chordNote.delay, 1.5f * beat, 1e-5);
        EXPECT_NEAR(chordNote.duration, 2 * beat, 1e-5);
        EXPECT_NEAR(chordNote.volume, 0.5f * 0.8f * 0.5f, 1e-6);  // instrument, track, velocity
        EXPECT_EQ(chordNote.envelope.release, 0.3f);
    }
    // Layers keep the order of the names in the chord, so index 1 is the E4.
    EXPECT_NEAR(recipe.layers[1].frequency, SoundRecipeParser::NoteFrequency("E4"), 1e-3);
    EXPECT_EQ(recipe.layers[3].wave, Waveform::NOISE);
    // Every layer draws its own noise.
    EXPECT_NE(recipe.layers[2].seed, recipe.layers[3].seed);
}

TEST(SoundRecipeParserTest, MissingFieldsTakeTheirDefaults) {
    const SoundRecipe recipe = Recipe(R"({"layers": [{}]})");
    // Compared with a default-constructed layer instead of literals, so the test still holds when
    // a default value changes.
    const SoundLayer defaults;
    ASSERT_EQ(recipe.layers.size(), 1u);
    EXPECT_EQ(recipe.channels, 1);
    EXPECT_FALSE(recipe.loop);
    EXPECT_EQ(recipe.layers[0].wave, defaults.wave);
    EXPECT_EQ(recipe.layers[0].frequency, defaults.frequency);
    EXPECT_EQ(recipe.layers[0].envelope.release, defaults.envelope.release);
    EXPECT_EQ(recipe.effects.echo.delay, 0.0f);
}

TEST(SoundRecipeParserTest, BeatsSetTheLengthOfALoop) {
    const SoundRecipe recipe = Recipe(R"({"loop": true, "tempo": 120, "beats": 8, "layers": [{}]})");
    // 8 beats at 120 per minute last 8 * 60 / 120 = 4 seconds.
    EXPECT_FLOAT_EQ(recipe.duration, 4.0f);
}

TEST(SoundRecipeParserTest, LoadNamesTheClipAfterTheFile) {
    // The first argument is the path to open, the second the name to report; the clip's name is
    // the latter without folder and extension.
    const SoundRecipe recipe = SoundRecipeParser::Load(FixturePath("sounds/Beep.json"), "sounds/Beep.json");
    EXPECT_EQ(recipe.name, "Beep");
    EXPECT_EQ(recipe.file, "sounds/Beep.json");
}

TEST(SoundRecipeParserTest, UnreadableFilesNameTheFile) {
    // One file opens but does not parse, the other cannot be opened. Both must report the short
    // path given as the second argument of Load, not the full fixture path.
    const std::pair<const char*, const char*> cases[] = {{"invalid/Cut.json", "invalid JSON at line 2, column 1"},
                                                         {"invalid/Missing.json", "cannot open"}};
    for (const auto& [path, problem] : cases) {
        try {
            SoundRecipeParser::Load(FixturePath(path), path);
            FAIL() << path;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), path);
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
