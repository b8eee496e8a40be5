/*
 * Keeps a fixed row of archers behind a team's wall and moves them by waypoint. The constructor
 * builds and garrisons them; each Update counts the team's garrisoned units, steps that share of
 * archers up to the wall and sends the others back.
 */
#include "units/CastleArchers.h"

#include <algorithm>

#include "battle/Game.h"
#include "battle/Level.h"
#include "battle/Team.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/Archer.h"

CastleArchers::CastleArchers(Team* team_) : team(team_) {
    const float d = static_cast<float>(team->direction);
    for (int i = 0; i < NUM_CASTLE_ARCHERS; ++i) {
        Archer* archer = dynamic_cast<Archer*>(Unit::CreateUnit(UnitType::ARCHER));
        // Stops with fewer archers if one cannot be built, which is why Update loops over the
        // list's size and not the constant.
        if (!archer) return;
        archer->Init(team);
        archers.push_back(archer);
        archer->Garrison();
        archer->TurnToCastleArcher();
        archer->ai->unitsInColumn = Formation::UNITS_PER_COLUMN;
        archer->ai->rowInFormation = i;
        const bool enemyLook = !archer->enemySkin.empty() && team->direction == -1;
        archer->SetSkeletonSkin(enemyLook ? archer->enemySkin : archer->skin);
        archer->SetPosition({WallX() - 3 * d, RowY(i), 0});
        if (team->direction == 1 && archer->skeletonAnimation)
            archer->SetSlotsFromCampaignData(archer->skeletonAnimation->skeleton());
    }
}

int CastleArchers::ActiveCount(int garrisonedUnits) {
    // Division rounded up: 1 to 3 units give 1, 4 give 2 and 10 give 4. From 13 on the result
    // passes 4, which does no harm, as Update only compares indexes with it.
    return (garrisonedUnits + GARRISONED_UNITS_PER_ARCHER - 1) / GARRISONED_UNITS_PER_ARCHER;
}

float CastleArchers::WallX() const { return team->wall->transform().position2D().x; }

float CastleArchers::RowY(int index) const {
    const float b = Game::BATTLEFIELD_BOTTOM, t = Game::BATTLEFIELD_TOP;
    // Centres each archer in an equal strip of the field's depth: a band from 0 to 8 gives rows at
    // 1, 3, 5 and 7.
    return b + (t - b) / NUM_CASTLE_ARCHERS * static_cast<float>(index) + (t - b) * 0.5f / NUM_CASTLE_ARCHERS;
}

void CastleArchers::Update() {
    const int garrisoned = static_cast<int>(
        std::count_if(team->units.begin(), team->units.end(), [](const Unit* unit) { return unit->IsGarrisoned(); }));
    const int active = ActiveCount(garrisoned);
    const float d = static_cast<float>(team->direction);
    const Level* level = Level::instance;
    for (int i = 0; i < static_cast<int>(archers.size()); ++i) {
        Archer& archer = *archers[i];
        const bool held = level && (level->ShouldUnitCheer(archer) || level->ShouldUnitStandStill(archer));
        // A cheering or halted archer skips its AI, but its waypoint is still kept up to date
        // below.
        if (!held) archer.ai->Update();
        const float y = RowY(i);
        archer.isCastleArcherActivated = i < active;
        if (archer.isCastleArcherActivated) {
            const float x = WallX() - d;
            archer.ai->SetWaypoint({x + team->GetXOffsetFromY(x, y), y});
        } else {
            archer.ai->SetWaypoint({WallX() - 3 * d, y});
        }
    }
}

void CastleArchers::Remove() {
    for (Archer* archer : archers) {
        archer->SetEnabled(false);
        archer->gameObject().SetActive(false);
    }
    archers.clear();
}
