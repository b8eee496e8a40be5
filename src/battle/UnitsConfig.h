#pragma once
// `Units.Config`: unit numbers tuned without rebuilding. The ice giant takes its combat
// numbers from here. The configuration is the custom file "UnitsConfig.json" in the working
// directory when it can be read, the resource "Configs/DefaultUnitsConfig" otherwise; it is
// chosen the first time anything asks and kept for the life of the process.
#include <optional>
#include <string>

namespace engine {
class ContentReader;
class Fields;
}  // namespace engine

namespace Units {

class Config {
public:
    struct UnitAttributes {
        int cost = 0;
        float health = 0;
        float maxHealth = 0;
        float attackDamage = 0;
        float attackRange = 0;
        float attackPushPower = 0;
        float attackRangeSecondLine = 0;
        float attackCooldownInSeconds = 0;
        float attackStunInSeconds = 0;
        float runModifier = 0;
        float runPower = 0;

        void Describe(engine::Fields& f);
    };

    static constexpr const char* DEFAULT_RESOURCE = "Configs/DefaultUnitsConfig";
    static constexpr const char* CUSTOM_FILE = "/UnitsConfig.json";

    UnitAttributes jotun;

    static UnitAttributes GetJotunConfig();
    // Throws engine::ContentError when the resource is missing, malformed or has a number out
    // of its range: without it the ice giant cannot be set up.
    static Config GetDefaultConfig();
    // None when the file is missing or cannot be read or parsed; each case is logged.
    static std::optional<Config> GetCustomConfig();
    // The path the custom file is looked for at.
    static std::string CustomConfigPath();
    // Forgets the chosen configuration, so the next request chooses again (tests).
    static void Unload();

private:
    static Config Read(const engine::ContentReader& reader);
    static const Config& Instance();
    static std::optional<Config> instance;
};

}  // namespace Units
