#pragma once
// Gems and items as a fresh game sees them: no gems, no items. The stored record, the item
// powers and the gem rewards come with the shop's own work; granting gems here only counts
// them for the running process.
#include <string>

class ShopData {
public:
    enum class Item { MINER_GOLD_RUSH = 0, VORLASH_RAGE = 1, OSSILAR_RAIN = 2, QUENRIK_MADNESS = 3,
                      SPAWN_ILVANE = 4, STATUE_TURRET = 5, GOLDEN_QUENRIK = 6, THE_ELITE = 7,
                      SPAWN_THOR = 8, BASIC_LOOT_BOX = 9 };

    static int gems;

    static void GiveGems(int amount, const std::string& achievement, bool showEffect,
                         const std::string& source);
    // The reward table of a battle's end belongs to the shop; a fresh game grants none.
    static int GenerateGems(int difficulty, int level, bool hasWon);
};
