#pragma once
// Opening an upgrade's description: the upgrade is selected in the armory, its family's group
// makes way (the hint under its rows) and the description panel, with the upgrade button, takes
// its place; the rows stay, so a bar that fills and a row that turns full are seen. Closing it
// brings back every family's hint (only the family tab's own group shows it).
#include <array>
#include <optional>
#include <string_view>

#include "economy/ArmoryUnitButtonScript.h"
#include "platform/Component.h"

class ArmoryMenu;

class ShowDesctiption : public engine::ComponentOf<ShowDesctiption> {
public:
    using Family = ArmoryUnitButtonScript::Family;

    ArmoryMenu* armory2 = nullptr;
    engine::GameObject* desc = nullptr;
    // One per family, in the tabs' order: statue, peasant, berserk, archer, valkirie, druid,
    // giant, castlarcher.
    std::array<engine::GameObject*, ArmoryUnitButtonScript::FAMILIES> groups{};

    // The family whose group an upgrade belongs to; none for a key the armory does not list.
    static std::optional<Family> FamilyOf(std::string_view upgrade);

    void Describe(engine::Fields& f) override;
    void DescOpen(std::string_view upgrade);
    void DescClose();
};
