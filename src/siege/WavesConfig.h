#pragma once
// The waves mode's document: what the player starts with, the named pools of enemy
// compositions, the named kinds of wave and the sequence of waves. `Read` checks the whole
// document against what a battle can play, so a file that is read is safe to play: every delay
// lasts, every count is bounded, every pool a wave kind names exists and holds alternatives,
// the pool "insane" (which an unknown wave kind draws from) is there, and the statue stands.
// A fault is an engine::ContentError naming the file, the field and the problem.
#include <set>
#include <string>
#include <vector>

#include "battle/UnitType.h"

namespace engine {
class ContentReader;
class Fields;
}  // namespace engine

// One entry of a spawn list: this many units of this type.
struct WaveUnit {
    UnitType type = UnitType::BERSERKER;
    int count = 0;

    bool operator==(const WaveUnit&) const = default;
};

class WavesConfig {
public:
    // Units of one kind in one alternative: more would outgrow the field.
    static constexpr int MAX_UNITS_OF_A_KIND = 60;
    // Units of all kinds in one alternative.
    static constexpr int MAX_UNITS_OF_A_WAVE = 120;
    static constexpr int MAX_DELAY_SECONDS = 3600;
    static constexpr int MAX_REWARD = 10000;
    static constexpr int MAX_GOLD = 1000000;
    static constexpr int MAX_STATUE_HEALTH = 1000000;
    static constexpr int MAX_POOLS = 100;
    static constexpr int MAX_ALTERNATIVES = 100;
    static constexpr int MAX_WAVE_VARIANTS = 100;
    static constexpr int MAX_WAVES = 1000;
    static constexpr int MAX_CODE_LENGTH = 64;
    // The pool an unknown wave kind draws from.
    static constexpr const char* FALLBACK_POOL = "insane";

    struct UnitsCount {
        int miner = 0, berserker = 0, archer = 0, valkyrie = 0, druid = 0, snowGiant = 0, jotun = 0;

        void Describe(engine::Fields& f);
    };

    struct StartingConditions {
        int gold = 0;
        int statueMaxHealth = 0;
        int statueHealth = 0;
        UnitsCount units;

        void Describe(engine::Fields& f);
    };

    struct UnitsVariant {
        std::string code;
        std::vector<UnitsCount> variants;
    };

    struct WaveVariant {
        std::string code, name, iconCode, enemyVariant;
        int delayInSeconds = 0;
        int rewardRunesAmount = 0;

        void Describe(engine::Fields& f);
    };

    struct Wave {
        std::string variant;
    };

    StartingConditions startingConditions;
    std::vector<UnitsVariant> enemyVariants;
    std::vector<WaveVariant> waveVariants;
    std::vector<Wave> waves;

    // Throws engine::ContentError on the first fault of the document.
    static WavesConfig Read(const engine::ContentReader& reader);

    // The first wave kind of this code, or a fallback that waits 30 s, shows the icon
    // "veryHard", pays nothing and draws from the pool "insane". An unknown code is logged the
    // first time it is asked for, not on every frame the wave panel asks again.
    WaveVariant GetWaveVariant(const std::string& code) const;
    // A fresh draw among the alternatives of the wave kind's pool.
    std::vector<WaveUnit> GetWaveRandomUnitsVariant(const std::string& code) const;
    int GetWaveRewardRunesAmount(const std::string& code) const { return GetWaveVariant(code).rewardRunesAmount; }
    int GetWaveDelayInSeconds(const std::string& code) const { return GetWaveVariant(code).delayInSeconds; }
    std::string GetWaveIconCode(const std::string& code) const { return GetWaveVariant(code).iconCode; }

    int GetStartingGold() const { return startingConditions.gold; }
    int GetStatueMaxHealth() const { return startingConditions.statueMaxHealth; }
    int GetStartingStatueHealth() const;
    std::vector<WaveUnit> GetStartingUnits() const;

private:
    const UnitsVariant* FindPool(const std::string& code) const;
    mutable std::set<std::string> reportedUnknownCodes;
    void CheckReferences(const engine::ContentReader& reader) const;
};
