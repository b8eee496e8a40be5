#pragma once
// One formation group of a team read as a grid: list index i stands in column i / 4 and
// row i % 4, column 0 at the front. The formation decides who stands where in the grid; the
// team turns the grid into places on the field.
#include <array>
#include <vector>

class Unit;

class Formation {
public:
    enum class Group { GIANTS = 0, MEELEE = 1, CASTERS = 2, ARCHERS = 3, MINERS = 4, GENERALS = 5 };

    static constexpr int UNITS_PER_COLUMN = 4;
    static constexpr float ROW_GAP = 0.9f;
    static constexpr float BOTTOM_X_OFFSET = 1;
    // Front to back, as the team lays the groups out.
    static constexpr std::array<Group, 6> formationOrder = {Group::GENERALS, Group::GIANTS, Group::MEELEE,
                                                            Group::CASTERS, Group::ARCHERS, Group::MINERS};
    static constexpr std::array<Group, 6> ALL_GROUPS = {Group::GIANTS, Group::MEELEE, Group::CASTERS,
                                                        Group::ARCHERS, Group::MINERS, Group::GENERALS};

    std::vector<Unit*> units;

    // Inserts by the unit's kind; displaced units move one column back in their row.
    void Add(Unit* unit);
    // The row closes up towards the front.
    void Remove(Unit* unit);
    void Update();
    int FormationCols() const;

private:
    // Units that got ahead of the one in front of them in their row swap places with it.
    void FilterDownARandomRow();
};
