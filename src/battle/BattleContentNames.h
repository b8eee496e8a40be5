#pragma once
// The names content uses for the battle's enumerations ("BERSERKER", "MEELEE") and for a
// template's own child objects, read with errors that name the file and the field.
#include <string>
#include <string_view>
#include <vector>

#include "battle/Formation.h"
#include "battle/UnitType.h"
#include "platform/ContentReader.h"
#include "platform/GameObject.h"

class BattleContentNames {
public:
    static std::string_view Name(UnitType type);
    static UnitType UnitTypeOf(const engine::ContentReader& reader, std::string_view field, UnitType fallback);
    static UnitType RequireUnitType(const engine::ContentReader& reader, std::string_view field);
    // A missing list reads as empty.
    static std::vector<UnitType> UnitTypes(const engine::ContentReader& reader, std::string_view field);
    static Formation::Group GroupOf(const engine::ContentReader& reader, std::string_view field,
                                    Formation::Group fallback);
    // The child of `object` called `name`; an error at `field` when there is none.
    static engine::GameObject* RequireChild(const engine::ContentReader& reader, engine::GameObject& object,
                                            std::string_view field, const std::string& name);

private:
    static UnitType Parse(const engine::ContentReader& at, std::string_view field, const std::string& name);
};
