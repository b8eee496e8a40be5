#pragma once
// The five output groups of the one audio mixer. A sound routed to NONE bypasses the mixer:
// snapshots and ducking leave it alone.
#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class MixerGroup { NONE = -1, UI = 0, DEFAULT = 1, DUCK1 = 2, DUCK2 = 3, DUCK3 = 4 };

inline constexpr int MIXER_GROUP_COUNT = 5;
inline constexpr std::array<MixerGroup, MIXER_GROUP_COUNT> ALL_MIXER_GROUPS = {
    MixerGroup::UI, MixerGroup::DEFAULT, MixerGroup::DUCK1, MixerGroup::DUCK2, MixerGroup::DUCK3};

// "UI", "DEFAULT", ... ("NONE" for NONE).
std::string_view MixerGroupName(MixerGroup group);
// The group of a name as MixerGroupName writes it; nothing for any other text (NONE included).
std::optional<MixerGroup> ParseMixerGroup(std::string_view name);

}  // namespace engine
