#pragma once
// The names content uses for the battle's enumerations ("BERSERKER", "MEELEE"), read with
// errors that name the file and the field.
#include <string>
#include <string_view>
#include <vector>

#include "battle/Formation.h"
#include "battle/UnitType.h"
#include "platform/ContentReader.h"

class BattleContentNames {
public:
    static std::string_view Name(UnitType type);
    static UnitType UnitTypeOf(const engine::ContentReader& reader, std::string_view field, UnitType fallback);
    static UnitType RequireUnitType(const engine::ContentReader& reader, std::string_view field);
    // A missing list reads as empty.
    static std::vector<UnitType> UnitTypes(const engine::ContentReader& reader, std::string_view field);
    static Formation::Group GroupOf(const engine::ContentReader& reader, std::string_view field,
                                    Formation::Group fallback);
    // A missing list keeps the fallback.
    static std::vector<std::string> Strings(const engine::ContentReader& reader, std::string_view field,
                                            std::vector<std::string> fallback);

private:
    static UnitType Parse(const engine::ContentReader& at, std::string_view field, const std::string& name);
};
