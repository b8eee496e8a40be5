#pragma once
// The unit types of the whole game, by their stored values. Written `Unit::Type` in the game;
// it stands alone so that records outside the battle can name a type without the unit class.
enum class UnitType {
    MINION = 0,
    BERSERKER = 1,
    ARCHER = 2,
    VALKYRIE = 3,
    DRUID = 4,
    GIANT = 5,
    MINER = 6,
    STATUE = 7,
    VORLASH_GENERAL = 8,
    GIANT_BOSS = 9,
    GIANT_LEADER = 10,
    QUENRIK_GOLD = 11,
    QUENRIK_ELITE = 12,
    ARCHER_ELITE = 13,
    ILVANE = 14,
    QUENRIK_DRAVOS = 15,
    THOR = 16,
    JOTUN = 17,
};

inline constexpr int UNIT_TYPE_COUNT = 18;
