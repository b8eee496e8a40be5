/*
 * Keeps units in one flat list read as a grid of four rows, where the place behind a unit in its
 * row is four indices higher.
 */
#include "battle/Formation.h"

#include <algorithm>

#include "battle/Team.h"
#include "battle/Unit.h"

void Formation::Add(Unit* unit) {
    units.push_back(unit);
    const size_t last = units.size() - 1;
    const int position = Unit::FormationOrderPosition(unit->type);
    size_t c = last;
    for (size_t i = 0; i < units.size(); ++i) {
        if (Unit::FormationOrderPosition(units[i]->type) > position) {
            c = i;
            break;
        }
    }
    if (c == last) return;
    Unit* carried = units[c];
    units[c] = unit;
    // With six units after the push and a place found at 0, the old 0 goes to 4 and the old 4
    // takes the end slot 5.
    for (size_t i = c + UNITS_PER_COLUMN; i < last; i += UNITS_PER_COLUMN) std::swap(carried, units[i]);
    units[last] = carried;
}

void Formation::Remove(Unit* unit) {
    auto found = std::find(units.begin(), units.end(), unit);
    if (found == units.end()) return;
    size_t index = static_cast<size_t>(found - units.begin());
    while (index + UNITS_PER_COLUMN < units.size()) {
        units[index] = units[index + UNITS_PER_COLUMN];
        index += UNITS_PER_COLUMN;
    }
    // Only the row's last slot is erased, so at most three later units shift by one index.
    units.erase(units.begin() + static_cast<long>(index));
}

void Formation::Update() { FilterDownARandomRow(); }

int Formation::FormationCols() const {
    return static_cast<int>((units.size() + UNITS_PER_COLUMN - 1) / UNITS_PER_COLUMN);
}

void Formation::FilterDownARandomRow() {
    const size_t count = units.size();
    for (size_t row = 0; row < UNITS_PER_COLUMN; ++row) {
        for (size_t index = row; index + UNITS_PER_COLUMN < count; index += UNITS_PER_COLUMN) {
            Unit* front = units[index];
            Unit* behind = units[index + UNITS_PER_COLUMN];
            const float d = static_cast<float>(front->team->direction);
            // Direction makes larger mean further forward for both teams; a pass can carry a
            // laggard to the row's end but a leader up by just one column.
            if (front->X() * d < behind->X() * d) std::swap(units[index], units[index + UNITS_PER_COLUMN]);
        }
    }
}
