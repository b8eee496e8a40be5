#pragma once
// The four archers behind every team's wall. They are not in the team's unit list, so
// nobody targets them and arrows pass them by; they step up to the wall to shoot while the
// team has units garrisoned: one for each three garrisoned units, all four from ten on.
#include <vector>

#include "battle/CastleGuard.h"

class Archer;
class Team;

class CastleArchers : public CastleGuard {
public:
    static constexpr int NUM_CASTLE_ARCHERS = 4;
    static constexpr int GARRISONED_UNITS_PER_ARCHER = 3;

    std::vector<Archer*> archers;
    Team* team;

    explicit CastleArchers(Team* team);

    void Update() override;
    // Takes them all off the field without killing them.
    void Remove();

    // How many castle archers step up for this many garrisoned units.
    static int ActiveCount(int garrisonedUnits);

private:
    float RowY(int index) const;
    float WallX() const;
};
