// Every sound the game asks for exists in content/sounds, found where the asking is written
// down so that a new request cannot slip by:
// - in the code (src/, the engine aside): the name given to SoundManager::PlayRandomSound or
//   GetClip, and any literal given to a field or variable whose name ends in "Sound"/"sound"
//   (template defaults such as `painSound = "Pain"`, and names the code switches to);
// - in the templates and levels: every text field whose name ends in "Sound" (a sound name),
//   ends in "Music" or is "clip" (a recording, played by its own name);
// - in the skeletons: the text of every "Sound" event ("Step" is the footstep the code plays).
// And every recipe renders to an audible clip without clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/SoundManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioDevice.h"

namespace {

namespace fs = std::filesystem;

const fs::path CONTENT = STATUEFALL_CONTENT_DIR;
const fs::path SOURCES = CONTENT.parent_path() / "src";
// The name the skeletons' footstep events carry; the code plays its own sounds for it.
constexpr const char* FOOTSTEP_EVENT = "Step";

// A name and where it was asked for.
using Requests = std::map<std::string, std::string>;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && extensions.count(entry.path().extension().string())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The string literals of the first argument of the call whose "(" is at `open`.
std::vector<std::string> FirstArgumentLiterals(const std::string& text, std::size_t open) {
    std::vector<std::string> literals;
    int depth = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            literals.push_back(text.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth-- == 0) break;
        } else if (c == ',' && depth == 0) {
            break;
        }
    }
    return literals;
}

// The sound names a piece of code asks for.
std::vector<std::string> SoundNamesInCode(const std::string& text) {
    std::vector<std::string> names;
    static const std::regex call(R"re(\b(PlayRandomSound|GetClip)\s*\()re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it)
        for (const std::string& literal : FirstArgumentLiterals(text, it->position() + it->length() - 1))
            names.push_back(literal);
    static const std::regex assignment(R"re(\b\w*[sS]ound\s*=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), assignment); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    std::erase(names, "");
    return names;
}

Requests CodeRequests() {
    Requests requests;
    for (const fs::path& file : FilesUnder(SOURCES, {".h", ".cpp"})) {
        if (file.lexically_relative(SOURCES).begin()->string() == "platform") continue;
        for (const std::string& name : SoundNamesInCode(ReadFile(file)))
            requests.emplace(name, file.lexically_relative(SOURCES).string());
    }
    return requests;
}

void CollectFields(const nlohmann::json& json, const std::string& where, Requests& sounds, Requests& clips) {
    if (json.is_array()) {
        for (const auto& item : json) CollectFields(item, where, sounds, clips);
        return;
    }
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        const bool sound = key.ends_with("Sound") || key.ends_with("sound");
        const bool clip = key.ends_with("Music") || key == "clip";
        if ((sound || clip) && value.is_string() && !value.get<std::string>().empty())
            (sound ? sounds : clips).emplace(value.get<std::string>(), where + ": " + key);
        else
            CollectFields(value, where, sounds, clips);
    }
}

void CollectSkeletonEvents(const nlohmann::json& skeleton, const std::string& where, Requests& sounds) {
    if (!skeleton.contains("animations")) return;
    for (const auto& [animation, timelines] : skeleton["animations"].items()) {
        if (!timelines.contains("events")) continue;
        for (const auto& event : timelines["events"]) {
            if (event.value("name", "") != "Sound") continue;
            std::string name = event.value("string", "");
            std::erase_if(name, [](char c) { return c == '\n' || c == '\r'; });
            if (!name.empty() && name != FOOTSTEP_EVENT) sounds.emplace(name, where + ": " + animation);
        }
    }
}

struct ContentRequests {
    Requests sounds;
    Requests clips;
};

ContentRequests ContentFileRequests() {
    ContentRequests requests;
    for (const fs::path& file : FilesUnder(CONTENT, {".json"})) {
        const fs::path relative = file.lexically_relative(CONTENT);
        const std::string top = relative.begin()->string();
        if (top == "sounds" || top == "localization") continue;
        const nlohmann::json json = nlohmann::json::parse(ReadFile(file));
        if (top == "skeletons") CollectSkeletonEvents(json, relative.string(), requests.sounds);
        else CollectFields(json, relative.string(), requests.sounds, requests.clips);
    }
    return requests;
}

// The recordings (one per recipe file) and the sound names they make.
class SoundNamesTest : public testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(CONTENT / "sounds"))
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                clips.insert(entry.path().stem().string());
                sounds.insert(SoundManager::SoundNameOf(entry.path().stem().string()));
            }
    }
    std::set<std::string> clips;
    std::set<std::string> sounds;
};

TEST(SoundNameScan, FindsTheNamesACallOrASoundFieldIsGiven) {
    const std::string code = R"(
        SoundManager::PlayRandomSound("Mine", at, 0.3f, true, 200, Group::DUCK3);
        SoundManager::PlayRandomSound(shieldBash ? "vorlash_attack_hit" : inflictor->strikeSound, at, 0.3f, false, 254,
                                      Group::DUCK2);
        SoundManager::PlayRandomSound(Pick({"a", "b"}), Game::CameraPosition("not a sound"), 1, false, 0, Group::UI);
        auto timer = SoundManager::GetClip("Timer");
        std::string spawnSound = "Spawn", deathSound = "Death", headShotDeathSound, other = "Nope";
        if (sound == "Step") sound = "FootstepGrass";
        static void PlayRandomSound(const std::vector<SoundEffect>& sounds);
    )";
    EXPECT_EQ(SoundNamesInCode(code), (std::vector<std::string>{"Mine", "vorlash_attack_hit", "a", "b", "Timer",
                                                                 "Spawn", "Death", "FootstepGrass"}));
}

TEST_F(SoundNamesTest, EverySoundTheCodeAsksForHasARecipe) {
    const Requests requests = CodeRequests();
    // The scan found the code's requests at all.
    EXPECT_GE(requests.size(), 20u);
    for (const char* known : {"Error", "vorlash_attack_hit", "Pain", "FootstepGrass"}) EXPECT_TRUE(requests.count(known)) << known;
    for (const auto& [name, where] : requests) EXPECT_TRUE(sounds.count(name)) << "\"" << name << "\" asked for in " << where;
    EXPECT_TRUE(sounds.count(SoundManager::buttons)) << "the button click";
}

TEST_F(SoundNamesTest, EverySoundTheContentAsksForHasARecipe) {
    const ContentRequests requests = ContentFileRequests();
    EXPECT_TRUE(requests.sounds.count("SwordSwing")) << "the scan reads the unit templates";
    EXPECT_TRUE(requests.clips.count("BattleMusic")) << "and the levels";
    for (const auto& [name, where] : requests.sounds) EXPECT_TRUE(sounds.count(name)) << "\"" << name << "\" in " << where;
    for (const auto& [name, where] : requests.clips) EXPECT_TRUE(clips.count(name)) << "\"" << name << "\" in " << where;
}

// Nothing silent or clicking, and only music runs long (the synthesizer never clips).
TEST_F(SoundNamesTest, EveryRecipeRendersAudiblyWithoutClicks) {
    engine::AudioEngine audio(std::make_unique<engine::SilentAudioDevice>(1));
    audio.LoadRecipes(CONTENT / "sounds");
    ASSERT_EQ(audio.ClipNames().size(), clips.size());
    for (const std::string& name : audio.ClipNames()) {
        const engine::AudioClip& clip = *audio.Clip(name);
        float peak = 0;
        for (float sample : clip.samples()) peak = std::max(peak, std::fabs(sample));
        EXPECT_GE(peak, 0.2f) << name << " is barely audible";
        EXPECT_GT(clip.length(), 0.03f) << name;
        if (name.ends_with("Music")) continue;
        EXPECT_LE(clip.length(), 5.0f) << name << " is long for an effect";
        EXPECT_LT(std::fabs(clip.samples().front()), 0.01f) << name << " starts with a click";
        EXPECT_LT(std::fabs(clip.samples().back()), 0.01f) << name << " ends with a click";
    }
}

}  // namespace
