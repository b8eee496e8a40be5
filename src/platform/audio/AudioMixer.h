#pragma once
// The one mixer: a volume per group and for music, set by named snapshots that blend over
// time, and ducking that quiets a group while sounds of other groups play. It runs on real
// time, so a blend started from a pause menu completes while the game stands still.
// Until Load() reads the tuned levels from content, the four snapshots are plain on/off.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/MixerGroup.h"

namespace engine {

struct MixerSnapshot {
    std::array<float, MIXER_GROUP_COUNT> groups{1, 1, 1, 1, 1};
    float music = 1;
};

// While any sound of the `under` groups plays, `group` goes down to `volume`, taking `attack`
// seconds to go down and `release` seconds to come back.
struct DuckingRule {
    MixerGroup group = MixerGroup::DEFAULT;
    std::vector<MixerGroup> under;
    float volume = 0.5f;
    float attack = 0.05f;
    float release = 0.4f;
};

class AudioMixer {
public:
    static constexpr std::string_view MUSIC_WITH_EFFECTS = "MusicWithEffects";
    static constexpr std::string_view MUSIC_WITH_NO_EFFECTS = "MusicWithNoEffects";
    static constexpr std::string_view EFFECTS_WITH_NO_MUSIC = "EffectsWithNoMusic";
    static constexpr std::string_view NO_MUSIC_NO_EFFECTS = "NoMusicNoEffects";

    using GroupFlags = std::array<bool, MIXER_GROUP_COUNT>;

    AudioMixer();

    // Snapshots and ducking from a mixer file (content/sounds/mixer/Mixer.json); named
    // snapshots are replaced, the others kept. The levels jump to the current snapshot's.
    // file: how errors name it. Nothing changes when the file is at fault.
    void Load(const std::filesystem::path& path, const std::string& file);
    void LoadFromJson(const nlohmann::json& json, const std::string& file);
    void SetSnapshot(const std::string& name, const MixerSnapshot& snapshot);
    bool HasSnapshot(std::string_view name) const;
    void SetDucking(std::vector<DuckingRule> rules);

    // Blends from the levels heard now to the snapshot's over the given real seconds (0: at
    // once). An unknown name is logged and changes nothing.
    bool TransitionTo(std::string_view name, float seconds);
    // The snapshot last transitioned to.
    const std::string& snapshotName() const { return target; }

    // Advances blends and ducking; busy says which groups have a sound playing. True when
    // any level changed.
    bool Update(float realDeltaSeconds, const GroupFlags& busy);

    // What a sound of the group is multiplied by: snapshot level times ducking. NONE is 1.
    float GroupVolume(MixerGroup group) const;
    // The snapshot level alone.
    float SnapshotVolume(MixerGroup group) const;
    float MusicVolume() const { return current.music; }

private:
    std::map<std::string, MixerSnapshot, std::less<>> snapshots;
    std::vector<DuckingRule> ducking;
    std::string target;
    MixerSnapshot from;
    MixerSnapshot current;
    float blendSeconds = 0;
    float blendElapsed = 0;
    std::array<float, MIXER_GROUP_COUNT> duckGains{1, 1, 1, 1, 1};

    bool AdvanceBlend(float deltaSeconds);
    bool AdvanceDucking(float deltaSeconds, const GroupFlags& busy);
};

}  // namespace engine
