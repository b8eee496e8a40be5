/*
 * Works out how loud each group and the music are. A blend moves the levels in current from a
 * saved starting point towards the target snapshot, while ducking moves a separate gain per group;
 * GroupVolume multiplies the two only when asked, so neither disturbs the other. Update drives
 * both with real time. The target must stay a key of snapshots, because its lookup is dereferenced
 * unchecked: the constructor inserts it, TransitionTo refuses unknown names, and nothing here
 * erases an entry.
 */
#include "platform/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace engine {

namespace {

constexpr float MAX_LEVEL = 1.0f;  // a device can attenuate, not amplify

MixerSnapshot Levels(float effects, float music) {
    MixerSnapshot snapshot;
    snapshot.groups.fill(effects);
    snapshot.music = music;
    return snapshot;
}

constexpr const char* GROUP_NAMES = "expected a group name: UI, DEFAULT, DUCK1, DUCK2 or DUCK3";

// A value that is not a string gives nothing instead of a JSON type error, so the caller can
// report the place in the file.
std::optional<MixerGroup> GroupOf(const nlohmann::json& value) {
    return value.is_string() ? ParseMixerGroup(value.get<std::string>()) : std::nullopt;
}

MixerSnapshot ReadSnapshot(const ContentReader& reader) {
    reader.AllowOnly({"music", "groups"});
    MixerSnapshot snapshot;
    snapshot.music = reader.Float("music", 1, 0, MAX_LEVEL);
    const ContentReader groups = reader.Child("groups");
    // The loop further down asks only for known names, so a misspelt group would go unnoticed
    // without this check.
    for (const std::string& name : groups.Keys())
        if (!ParseMixerGroup(name)) throw groups.Error(name, "no such group");
    for (MixerGroup group : ALL_MIXER_GROUPS)
        snapshot.groups[static_cast<int>(group)] = groups.Float(MixerGroupName(group), 1, 0, MAX_LEVEL);
    return snapshot;
}

DuckingRule ReadDucking(const ContentReader& reader) {
    reader.AllowOnly({"group", "under", "volume", "attack", "release"});
    DuckingRule rule;
    // A missing key and an unknown name both end as nothing and share the error below.
    const auto group = reader.Has("group") ? GroupOf(reader.Json()["group"]) : std::nullopt;
    if (!group) throw reader.Error("group", GROUP_NAMES);
    rule.group = *group;
    for (const ContentReader& under : reader.Array("under")) {
        const auto other = GroupOf(under.Json());
        if (!other) throw under.Error(GROUP_NAMES);
        if (*other == rule.group) throw under.Error("a group cannot duck under itself");
        rule.under.push_back(*other);
    }
    if (rule.under.empty()) throw reader.Error("under", "name the groups that duck this one");
    rule.volume = reader.Float("volume", rule.volume, 0, 1);
    rule.attack = reader.Float("attack", rule.attack, 0, 10);
    rule.release = reader.Float("release", rule.release, 0, 10);
    return rule;
}

}  // namespace

AudioMixer::AudioMixer() {
    snapshots.emplace(MUSIC_WITH_EFFECTS, Levels(1, 1));
    snapshots.emplace(MUSIC_WITH_NO_EFFECTS, Levels(0, 1));
    snapshots.emplace(EFFECTS_WITH_NO_MUSIC, Levels(1, 0));
    snapshots.emplace(NO_MUSIC_NO_EFFECTS, Levels(0, 0));
    target = MUSIC_WITH_EFFECTS;
    current = from = snapshots.find(target)->second;
}

void AudioMixer::Load(const std::filesystem::path& path, const std::string& file) {
    LoadFromJson(ContentReader::ReadFile(path, file), file);
}

void AudioMixer::LoadFromJson(const nlohmann::json& json, const std::string& file) {
    const ContentReader reader(json, file);
    reader.AllowOnly({"snapshots", "ducking"});
    const ContentReader list = reader.Child("snapshots");
    // Snapshots and rules are collected in locals first; an exception from any of them leaves the
    // mixer as it was.
    std::map<std::string, MixerSnapshot, std::less<>> read;
    for (const std::string& name : list.Keys()) read[name] = ReadSnapshot(list.Child(name));
    std::vector<DuckingRule> rules;
    for (const ContentReader& rule : reader.Array("ducking")) {
        rules.push_back(ReadDucking(rule));
        // Compares the newest rule with those before it. Two rules for one group would both move
        // the same duck gain in every Update.
        for (std::size_t i = 0; i + 1 < rules.size(); ++i)
            if (rules[i].group == rules.back().group)
                throw rule.Error("group", "this group already has a ducking rule");
    }
    for (auto& [name, snapshot] : read) snapshots[name] = snapshot;
    SetDucking(std::move(rules));
    // The target may just have been replaced, so its levels are copied afresh and a blend under
    // way is cut short.
    current = from = snapshots.find(target)->second;
    blendSeconds = blendElapsed = 0;
}

void AudioMixer::SetSnapshot(const std::string& name, const MixerSnapshot& snapshot) {
    snapshots[name] = snapshot;
}

bool AudioMixer::HasSnapshot(std::string_view name) const { return snapshots.find(name) != snapshots.end(); }

// Gains restart at 1 because AdvanceDucking touches only groups that have a rule: a ducked group
// whose rule disappeared would stay quiet for good.
void AudioMixer::SetDucking(std::vector<DuckingRule> rules) {
    ducking = std::move(rules);
    duckGains.fill(1);
}

bool AudioMixer::TransitionTo(std::string_view name, float seconds) {
    if (!HasSnapshot(name)) {
        Log::Write("[Audio] Unknown mixer snapshot \"" + std::string(name) + "\"");
        return false;
    }
    target = name;
    // Starting from the levels reached so far avoids a jump when a blend is interrupted: halfway
    // from 1 to 0, the new one begins at 0.5.
    from = current;
    blendSeconds = std::max(seconds, 0.0f);
    blendElapsed = 0;
    // With zero seconds this applies the snapshot now, not at the next Update; with a longer blend
    // the levels stay where they are.
    AdvanceBlend(0);
    return true;
}

bool AudioMixer::Update(float realDeltaSeconds, const GroupFlags& busy) {
    // Both results are stored before they are combined, since a direct || would skip the ducking
    // step whenever the blend changed something.
    const bool blended = AdvanceBlend(realDeltaSeconds);
    const bool ducked = AdvanceDucking(realDeltaSeconds, busy);
    return blended || ducked;
}

bool AudioMixer::AdvanceBlend(float deltaSeconds) {
    // Looked up on each call, so a target replaced through SetSnapshot is picked up at the next
    // Update.
    const MixerSnapshot& to = snapshots.find(target)->second;
    blendElapsed += deltaSeconds;
    // For a blend of 0.5 s, 0.1 s gives t = 0.2, and a level going from 1 to 0 stands at 0.8. Zero
    // seconds must not reach the division.
    const float t = blendSeconds > 0 ? mathf::Clamp01(blendElapsed / blendSeconds) : 1.0f;
    MixerSnapshot next;
    for (int g = 0; g < MIXER_GROUP_COUNT; ++g) next.groups[g] = mathf::Lerp(from.groups[g], to.groups[g], t);
    next.music = mathf::Lerp(from.music, to.music, t);
    const bool changed = next.groups != current.groups || next.music != current.music;
    current = next;
    return changed;
}

// Rules must not contain NONE, whose value of -1 is no array index; rules read from a file cannot,
// as parsing rejects it.
bool AudioMixer::AdvanceDucking(float deltaSeconds, const GroupFlags& busy) {
    bool changed = false;
    for (const DuckingRule& rule : ducking) {
        bool duck = false;
        for (MixerGroup group : rule.under) duck = duck || busy[static_cast<int>(group)];
        float& gain = duckGains[static_cast<int>(rule.group)];
        const float goal = duck ? rule.volume : 1.0f;
        const float seconds = duck ? rule.attack : rule.release;
        // The speed is set so the whole way between 1 and the rule's volume takes the given
        // seconds. With volume 0.5 and attack 0.05, a 0.01 s update moves the gain by 0.1, so five
        // updates duck it fully. For zero seconds, a step of 1 spans the whole range at once.
        const float step = seconds > 0 ? (1.0f - rule.volume) * deltaSeconds / seconds : 1.0f;
        const float next = mathf::MoveTowards(gain, goal, step);
        changed = changed || next != gain;
        gain = next;
    }
    return changed;
}

float AudioMixer::GroupVolume(MixerGroup group) const {
    // Must return before the lookup, because NONE is -1 and has no entry in the arrays.
    if (group == MixerGroup::NONE) return 1.0f;
    return SnapshotVolume(group) * duckGains[static_cast<int>(group)];
}

float AudioMixer::SnapshotVolume(MixerGroup group) const {
    if (group == MixerGroup::NONE) return 1.0f;
    return current.groups[static_cast<int>(group)];
}

}  // namespace engine
