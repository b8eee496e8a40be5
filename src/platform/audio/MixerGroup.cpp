/*
 * Converts groups to names and back; parsing compares against the naming function, so the
 * spellings exist only once.
 */
#include "platform/audio/MixerGroup.h"

namespace engine {

std::string_view MixerGroupName(MixerGroup group) {
    switch (group) {
        case MixerGroup::UI:
            return "UI";
        case MixerGroup::DEFAULT:
            return "DEFAULT";
        case MixerGroup::DUCK1:
            return "DUCK1";
        case MixerGroup::DUCK2:
            return "DUCK2";
        case MixerGroup::DUCK3:
            return "DUCK3";
        case MixerGroup::NONE:
            break;
    }
    return "NONE";
}

std::optional<MixerGroup> ParseMixerGroup(std::string_view name) {
    // NONE is not in this list, so the text "NONE" finds no group.
    for (MixerGroup group : ALL_MIXER_GROUPS)
        if (MixerGroupName(group) == name) return group;
    return std::nullopt;
}

}  // namespace engine
