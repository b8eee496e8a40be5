#include "battle/UnitsConfig.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/CheckedFile.h"
#include "platform/ContentFields.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace Units {

// The ranges of the unit's own field list, from 0: a key the file leaves out reads as 0.
void Config::UnitAttributes::Describe(engine::Fields& f) {
    f.number("cost", cost, {0, 100000});
    f.number("health", health, {0, 100000});
    f.number("maxHealth", maxHealth, {0, 100000});
    f.number("attackDamage", attackDamage, {0, 10000});
    f.number("attackRange", attackRange, {0, 100});
    f.number("attackPushPower", attackPushPower, {0, 100000});
    f.number("attackRangeSecondLine", attackRangeSecondLine, {0, 100});
    f.number("attackCooldownInSeconds", attackCooldownInSeconds, {0, 600});
    f.number("attackStunInSeconds", attackStunInSeconds, {0, 600});
    f.number("runModifier", runModifier, {0, 10});
    f.number("runPower", runPower, {0, 10000});
}

std::optional<Config> Config::instance;

// The file's keys are the field names; a missing key keeps the default, other keys are ignored.
Config Config::Read(const engine::ContentReader& reader) {
    Config config;
    engine::ContentFields::ReadBlock(config.jotun, reader.Child("jotun"));
    return config;
}

Config::UnitAttributes Config::GetJotunConfig() { return Instance().jotun; }

const Config& Config::Instance() {
    if (!instance) {
        std::optional<Config> custom = GetCustomConfig();
        instance = custom ? *custom : GetDefaultConfig();
    }
    return *instance;
}

Config Config::GetDefaultConfig() {
    return Read(engine::Resources::Load(DEFAULT_RESOURCE)->Reader());
}

std::string Config::CustomConfigPath() { return engine::CheckedFile::InWorkingDirectory(CUSTOM_FILE); }

std::optional<Config> Config::GetCustomConfig() {
    const std::string path = CustomConfigPath();
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        engine::Log::Write("There is no custom Jotun config in path " + path);
        return std::nullopt;
    }
    try {
        const nlohmann::json json = engine::ContentReader::ReadFile(path, path, engine::CheckedFile::OVERRIDE_LIMIT);
        return Read(engine::ContentReader(json, path));
    } catch (const std::exception& error) {
        // The language keeps no stack trace for an exception; the message says what failed.
        engine::Log::Write("Error while reading custom Jotun config in path " + path);
        engine::Log::Write(error.what());
        return std::nullopt;
    }
}

void Config::Unload() { instance.reset(); }

}  // namespace Units
