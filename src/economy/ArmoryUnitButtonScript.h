#pragma once
// The armory's family tabs: the pressed family's tab is marked and its upgrades shown, every
// other tab plain and its upgrades hidden. Tabs and groups are in one order: statue, miner,
// sword, archer, spear, caster, giant, castle archer.
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ArmoryUnitButtonScript : public engine::ComponentOf<ArmoryUnitButtonScript> {
public:
    static constexpr size_t FAMILIES = 8;
    enum Family : size_t { STATUE, PEASANT, BERSERK, ARCHER, VALKYRIE, DRUID, GIANT, CASTLE_ARCHER };

    std::array<engine::Button*, FAMILIES> buttons{};
    std::array<engine::GameObject*, FAMILIES> objects{};
    // The tab's picture tint, plain and marked.
    engine::Color standart;
    engine::Color selected;

    void Describe(engine::Fields& f) override;

    void ShowStatue() { Show(STATUE); }
    void ShowPeasant() { Show(PEASANT); }
    void ShowBerserk() { Show(BERSERK); }
    void ShowArcher() { Show(ARCHER); }
    void ShowValkyrie() { Show(VALKYRIE); }
    void ShowDruid() { Show(DRUID); }
    void ShowGiant() { Show(GIANT); }
    void ShowCastleArcher() { Show(CASTLE_ARCHER); }
    void Show(Family family);
};
