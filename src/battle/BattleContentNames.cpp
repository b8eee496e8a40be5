/*
 * Translates between unit types and the names content files use for them, and reads formation
 * groups and child objects with errors raised through the reader. One name table serves both
 * directions: Name indexes it by the enum value, Parse searches it and casts the index back. The
 * single, optional and list readers of unit types all end in Parse, so a misspelt name fails the
 * same way in each.
 */
#include "battle/BattleContentNames.h"

#include <array>

namespace {

// Position is meaning here: entry 0 names the type with value 0, so a new or moved enum value
// needs its name moved alike. One name too few still compiles and leaves an empty last entry.
constexpr std::array<std::string_view, UNIT_TYPE_COUNT> UNIT_TYPE_NAMES = {
    "MINION",       "BERSERKER",   "ARCHER",       "VALKYRIE",      "DRUID",  "GIANT",
    "MINER",        "STATUE",      "VORLASH_GENERAL", "GIANT_BOSS", "GIANT_LEADER", "QUENRIK_GOLD",
    "QUENRIK_ELITE", "ARCHER_ELITE", "ILVANE",     "QUENRIK_DRAVOS", "THOR", "JOTUN",
};

std::string Listed() {
    std::string list;
    for (std::string_view name : UNIT_TYPE_NAMES) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

}  // namespace

// A value outside the table makes at() throw std::out_of_range.
std::string_view BattleContentNames::Name(UnitType type) { return UNIT_TYPE_NAMES.at(static_cast<size_t>(type)); }

UnitType BattleContentNames::Parse(const engine::ContentReader& at, std::string_view field, const std::string& name) {
    for (size_t i = 0; i < UNIT_TYPE_NAMES.size(); ++i)
        if (UNIT_TYPE_NAMES[i] == name) return static_cast<UnitType>(i);
    throw at.Error(field, "unknown unit type \"" + name + "\" (expected one of " + Listed() + ")");
}

UnitType BattleContentNames::UnitTypeOf(const engine::ContentReader& reader, std::string_view field, UnitType fallback) {
    // The fallback covers only an absent field; a present but unknown name still throws.
    return reader.Has(field) ? RequireUnitType(reader, field) : fallback;
}

UnitType BattleContentNames::RequireUnitType(const engine::ContentReader& reader, std::string_view field) {
    return Parse(reader, field, reader.RequireString(field));
}

std::vector<UnitType> BattleContentNames::UnitTypes(const engine::ContentReader& reader, std::string_view field) {
    std::vector<UnitType> types;
    // The element's own reader reports a bad name, hence the empty field.
    for (const engine::ContentReader& element : reader.Array(field)) types.push_back(Parse(element, "", element.AsString()));
    return types;
}

Formation::Group BattleContentNames::GroupOf(const engine::ContentReader& reader, std::string_view field,
                                       Formation::Group fallback) {
    using G = Formation::Group;
    return reader.Enum<G>(field,
                          {{"GIANTS", G::GIANTS}, {"MEELEE", G::MEELEE}, {"CASTERS", G::CASTERS},
                           {"ARCHERS", G::ARCHERS}, {"MINERS", G::MINERS}, {"GENERALS", G::GENERALS}},
                          fallback);
}

engine::GameObject* BattleContentNames::RequireChild(const engine::ContentReader& reader, engine::GameObject& object,
                                                     std::string_view field, const std::string& name) {
    engine::GameObject* child = object.FindChild(name);
    if (!child) throw reader.Error(field, "no child object named \"" + name + "\"");
    return child;
}
