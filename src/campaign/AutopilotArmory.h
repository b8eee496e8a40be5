#pragma once
// The armory of unattended campaign battles: a level played from the command line on a data
// folder without a campaign gets the upgrades that the points of the levels before it buy
// (two a level, and the first sword level given after level 1), spent by one simple rule:
// one level at a time round the upgrades in the order below, skipping those at their
// maximum. Kept in memory only; no slot changes.
#include <map>
#include <string>
#include <string_view>
#include <vector>

class AutopilotArmory {
public:
    static constexpr int POINTS_PER_LEVEL = 2;
    // Cheap economy first, then the front line, then the rest.
    static const std::vector<std::string_view> ORDER;

    // The upgrade levels a player reaching campaign level `level` would hold by the rule.
    static std::map<std::string, int, std::less<>> Plan(int level);
    // Plan(level) for this process's battles, when the store holds no campaign.
    static void GiveEarnedUpgrades(int level);
};
