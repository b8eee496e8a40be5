#pragma once
// A wave battle of the real "Siege/Siege" level over a small wave configuration of the test's
// own, put as the custom file in a fresh working directory: three waves of 5, 6 and 7 s that
// pay 5, 8 and 12 gems, each of two sword units. The saves start empty, in memory.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../FreshSaves.h"
#include "../battle/BattleFixture.h"
#include "economy/core/ShopData.h"
#include "siege/Siege.h"
#include "siege/Waves.h"

inline nlohmann::json SmallWaves() {
    return nlohmann::json::parse(R"({
      "startingConditions": {"gold": 300, "statueMaxHealth": 900, "statueHealth": 700, "units": {"miner": 2, "berserker": 1}},
      "enemyVariants": [
        {"code": "pair", "variants": [{"berserker": 2}]},
        {"code": "insane", "variants": [{"berserker": 9}]}
      ],
      "waveVariants": [
        {"code": "one", "iconCode": "minimal", "enemyVariant": "pair", "delayInSeconds": 5, "rewardRunesAmount": 5},
        {"code": "two", "iconCode": "easy", "enemyVariant": "pair", "delayInSeconds": 6, "rewardRunesAmount": 8},
        {"code": "three", "iconCode": "hard", "enemyVariant": "pair", "delayInSeconds": 7, "rewardRunesAmount": 12}
      ],
      "waves": [{"variant": "one"}, {"variant": "two"}, {"variant": "three"}]
    })");
}

class WorkingDirectory {
public:
    explicit WorkingDirectory(const nlohmann::json& siegeConfig)
        : previous(std::filesystem::current_path()),
          directory(std::filesystem::temp_directory_path() / ("siege-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        std::ofstream(directory / "SiegeConfig.json") << siegeConfig.dump();
        std::filesystem::current_path(directory);
        Waves::Unload();
    }
    ~WorkingDirectory() {
        Waves::Unload();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(directory);
    }

private:
    std::filesystem::path previous, directory;
};

class SiegeBattle {
public:
    explicit SiegeBattle(const std::string& level = "Siege/Siege", const nlohmann::json& config = SmallWaves())
        : folder(config), saves((fresh_saves::Use(), 0)), battle(level, CONTENT_ROOT) {}
    ~SiegeBattle() { fresh_saves::Use(); }

    Siege& Level() const { return *Siege::instance; }

    WorkingDirectory folder;
    int saves;
    BattleFixture battle;
};
