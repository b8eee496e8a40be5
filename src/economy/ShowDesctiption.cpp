/*
 * Swaps a family's hint for the description panel and back. FamilyOf turns a position in the
 * armory's groups directly into a Family, and DescOpen uses that value as an index into `groups`,
 * so all three must keep the same order.
 */
#include "economy/ShowDesctiption.h"

#include "economy/ArmoryMenu.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"

std::optional<ShowDesctiption::Family> ShowDesctiption::FamilyOf(std::string_view upgrade) {
    const auto& groups = ArmoryMenu::Groups();
    for (size_t i = 0; i < groups.size(); ++i)
        for (const char* key : groups[i].upgrades)
            if (key == upgrade) return static_cast<Family>(i);
    return std::nullopt;
}

void ShowDesctiption::Describe(engine::Fields& f) {
    f.reference("armory2", armory2);
    f.reference("desc", desc);
    for (engine::GameObject*& group : groups) f.reference("groups", group);
}

void ShowDesctiption::DescOpen(std::string_view upgrade) {
    const std::optional<Family> family = FamilyOf(upgrade);
    // A key the armory does not list leaves the selection and the panels as they were.
    if (!family) return;
    if (armory2) armory2->SelectUpgrade(std::string(upgrade));
    if (engine::GameObject* group = groups[*family]) group->SetActive(false);
    if (desc) desc->SetActive(true);
}

void ShowDesctiption::DescClose() {
    if (desc) desc->SetActive(false);
    for (engine::GameObject* group : groups)
        if (group) group->SetActive(true);
}
