#pragma once
// Reads a sound recipe from JSON (format: content/formats/sounds.md). Music tracks are spread
// into one layer per note, so a recipe leaves here as a flat list of layers. Every fault is a
// ContentError naming the file and the field.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/SoundRecipe.h"

namespace engine {

class ContentReader;

class SoundRecipeParser {
public:
    // name: the clip's name; file: how errors name the file ("sounds/Hit1.json").
    static SoundRecipe Parse(const nlohmann::json& json, std::string name, std::string file);
    // Reads and parses a file; the clip is named after the file without its extension.
    static SoundRecipe Load(const std::filesystem::path& path, std::string file);
    // "A4" = 440 Hz, "C#3", "Bb2"; octaves -1..9. 0 when the text is not a note name.
    static float NoteFrequency(std::string_view note);

private:
    static SoundLayer ReadLayer(const ContentReader& reader, bool stereo, bool instrument);
    static void ReadTracks(const ContentReader& reader, SoundRecipe& recipe, float beatSeconds);
    static void ReadEffects(const ContentReader& reader, SoundEffects& effects);
};

}  // namespace engine
