/*
 * Carries one side's army from purchase to death. A unit is paid for when it is queued, the head
 * of the queue counts down in fixed steps, and the finished unit joins the unit list, its
 * formation and the population counts, which its removal undoes. A step refreshes the army's
 * average position, advances the queue, runs the units' behaviour and then lays out the formation
 * again when that is due. The layout gives each unit's Ai a waypoint and its neighbours. While
 * attacking, its goal is the other side's average position, so SetEnemy must have been called by
 * then.
 */
#include "battle/Team.h"

#include <algorithm>
#include <cmath>

#include "app/core/SoundManager.h"
#include "battle/Ai.h"
#include "battle/CastleGuard.h"
#include "battle/Game.h"
#include "battle/RuleHelpers.h"
#include "battle/Statue.h"
#include "battle/Unit.h"
#include "battle/UnitSkin.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {

// The build time of a queued unit: the player's skin may shorten it.
float BuildTimeFor(const Unit& data, bool isFriendly) {
    const float buildTime = static_cast<float>(data.buildTime);
    if (!isFriendly) return buildTime;
    const Kelvora::Skin& skin = UnitSkin::CurrentOf(data.templateType);
    // The stronger bonus is tested first, so a skin with both flags gets that one and the two do
    // not multiply: 10 becomes 8, or 9 with the lesser bonus alone.
    if (skin.hasDoubleIncreasedBuildSpeed) return buildTime * 0.8f;
    if (skin.hasIncreasedBuildSpeed) return buildTime * 0.9f;
    return buildTime;
}

}  // namespace

Team::Team(engine::GameObject* castle_, engine::GameObject* wall_, int direction_, Statue* statue_,
           Level::TeamVariables& teamVariables_)
    : castle(castle_), wall(wall_), direction(direction_), gold(Game::STARTING_GOLD), statue(statue_),
      teamVariables(&teamVariables_) {
    // The statue is a member of `units` from the start, so loops over the units meet it too. A
    // side may have none.
    if (statue) {
        statue->Init(this);
        units.push_back(statue);
    }
    for (int t = 0; t < UNIT_TYPE_COUNT; ++t) numberOfUnitsInBuildQueues[static_cast<UnitType>(t)] = 0;
    for (Formation::Group group : Formation::ALL_GROUPS) formations[group] = Formation();
    if (wall) Game::SetRenderLayer(*wall, wall->transform().position2D().y);
    // Made last, because it receives this team and should find the statue, formations and counters
    // already set up.
    castleGuard = CastleGuard::Make(*this);
}

// Defined here, where CastleGuard is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Team::~Team() = default;

bool Team::IsFriendly() const { return Game::instance && Game::instance->friendlyTeam == this; }

float Team::CastleX() const { return castle->transform().position2D().x; }

// ---- buying and building ----

bool Team::QueueUnit(UnitType type) {
    const Unit* data = Unit::GetUnitData(type);
    if (!data) return false;
    const bool friendly = IsFriendly();
    const float costFactor = friendly ? 1.0f : Game::instance->difficultyModifers.unitCost;
    const float price = costFactor * static_cast<float>(data->GetCost(friendly));
    // The price keeps its fraction in this test and loses it in the payment. With a cost of 150
    // and a factor of 0.75 the price is 112.5: 112 gold is refused, while 113 is enough and 112 is
    // taken.
    const bool tooExpensive = price > static_cast<float>(gold);
    // Reaching the limit exactly is allowed. Queued units already count in `population`, so a long
    // queue cannot overshoot it.
    const bool noRoom = population + data->population > Game::POPULATION_LIMIT;
    // Only the player's side gets a message and a sound. When both reasons hold, the gold message
    // wins.
    if (friendly && (tooExpensive || noRoom)) {
        if (BattleView* view = Game::instance->view) {
            if (tooExpensive) view->RefusedForGold();
            else view->RefusedForPopulation();
        }
        SoundManager::PlayRandomSound("Error", Game::CameraPosition(), 0.25f, false, 0,
                                      SoundManager::MIXER_GROUP::UI);
    }
    if (tooExpensive || noRoom) return false;
    gold -= static_cast<int>(std::floor(price));
    population += data->population;
    const float buildTime = BuildTimeFor(*data, friendly);
    buildQueue.push_back({type, buildTime, buildTime});
    ++numberOfUnitsInBuildQueues[type];
    return true;
}

void Team::DeQueueUnit(UnitType type) {
    // Searches from the back, so the newest order of this type is cancelled and the one nearest
    // completion keeps its progress. Nothing changes if none is queued.
    for (auto entry = buildQueue.rbegin(); entry != buildQueue.rend(); ++entry) {
        const Unit* data = Unit::GetUnitData(entry->type);
        if (!data || data->type != type) continue;
        gold += data->GetCost(IsFriendly());
        population -= data->population;
        // A reverse iterator's base() points one element past it, hence the std::next. Erasing
        // invalidates the loop's iterators, so the function must return straight after.
        buildQueue.erase(std::next(entry).base());
        --numberOfUnitsInBuildQueues[type];
        return;
    }
}

void Team::UpdateBuildQueues() {
    if (buildQueue.empty()) return;
    const Level* level = Level::instance;
    UnitBuildQueue& head = buildQueue.front();
    const float step = engine::Time::fixedDeltaTime();
    // Only the head counts down; later entries keep their full time until they reach the front.
    // Instant build runs five times as fast, so 10 seconds take 2.
    head.timeRemaining -= level && level->hasInstantBuild ? 5 * step : step;
    if (head.timeRemaining >= 0 && !(level && level->isDebugLevel)) return;
    // `head` refers into the vector, so the type is copied before the erase makes that reference
    // invalid.
    const UnitType type = head.type;
    --numberOfUnitsInBuildQueues[type];
    buildQueue.erase(buildQueue.begin());
    // Its population was taken when it was queued.
    if (Unit* unit = BuildUnit(type, false)) unit->countedInPopulation = true;
}

Unit* Team::BuildUnit(UnitType type, bool includePopulation) {
    Unit* unit = Unit::CreateUnit(type);
    // Nothing has been changed yet, so a failed creation leaves the lists and counters as they
    // were.
    if (!unit) return nullptr;
    units.push_back(unit);
    ++unitsBuilt;
    formations[unit->formationGroup].Add(unit);

    const float middle = (Game::BATTLEFIELD_TOP + Game::BATTLEFIELD_BOTTOM) / 2;
    // Half a unit behind the castle on the centre line, scattered within a radius of 2 so that
    // units built in succession do not stack up.
    const engine::Vec2 spawn =
        engine::Vec2(CastleX() - 0.5f * static_cast<float>(direction), middle) + engine::Random::InsideUnitCircle() * 2;
    unit->SetPosition({spawn, 0});

    const bool friendly = IsFriendly();
    if (!friendly && !unit->enemySkin.empty()) unit->SetSkeletonSkin(unit->enemySkin);
    else if (!unit->skin.empty()) unit->SetSkeletonSkin(unit->skin);

    unit->Init(this);
    unit->ai->SetWaypoint({spawn.x + 3 * static_cast<float>(direction), spawn.y});

    // The counter belongs to the battle, so ids are not repeated between the two teams. The id
    // also replaces "Clone" in the object's name: "X(Clone)" with id 17 becomes "X(17)".
    unit->id = Game::instance->unitId++;
    std::string& name = unit->gameObject().name;
    if (auto clone = name.find("Clone"); clone != std::string::npos) name.replace(clone, 5, std::to_string(unit->id));

    // The sort is stable, so units of one type stay in the order they were built.
    std::stable_sort(units.begin(), units.end(),
                     [](const Unit* a, const Unit* b) { return static_cast<int>(a->type) < static_cast<int>(b->type); });
    UpdateFormation();

    // RemoveUnit reads this flag to decide whether to give population back. Military population
    // ignores it and counts every type except miners.
    unit->countedInPopulation = includePopulation;
    if (includePopulation) population += unit->population;
    if (type != UnitType::MINER) militaryPopulation += unit->population;

    if (friendly) {
        unit->SetMultipliers(1, 1);
    } else {
        // Every entry for this type is applied in list order, so with duplicates the multipliers
        // are set again by the later one.
        for (const Level::UnitOverrides& overrides : Level::instance->enemyTeam.customUnits) {
            if (overrides.unit != type) continue;
            unit->SetCustomSlots(overrides);
            unit->SetMultipliers(overrides.healthMultiplier, overrides.damageMultiplier);
        }
    }
    return unit;
}

// Undoes the bookkeeping of BuildUnit without deleting the unit, which is still read after it has
// left the list.
void Team::RemoveUnit(Unit* unit) {
    units.erase(std::remove(units.begin(), units.end(), unit), units.end());
    formations[unit->formationGroup].Remove(unit);
    UpdateFormation();
    if (unit->countedInPopulation) population -= unit->population;
    if (unit->type != UnitType::MINER) militaryPopulation -= unit->population;
    UpdateFormation();
    ++unitsLost;
}

// Dead units still in the list and units waiting in the build queue are left out.
int Team::NumberOfUnitsOfType(UnitType type) const {
    return static_cast<int>(std::count_if(units.begin(), units.end(),
                                          [type](const Unit* u) { return u->type == type && !u->IsDead(); }));
}

Spell* Team::GetSpell(ShopData::Item item) const {
    auto found = spells.find(item);
    return found == spells.end() ? nullptr : found->second;
}

// The star over the controlled unit is the battle's own marker; the unit's figure shows none.
void Team::SetUnitSelected(Unit* unit) { unitSelected = unit; }

// ---- the fixed step ----

void Team::Update() {
    // The average is taken before behaviours move anyone, so it describes the positions at the
    // start of this team's step.
    for (auto& [group, formation] : formations) formation.Update();
    UpdateAverageMilitaryPosition();
    UpdateBuildQueues();
    if (castleGuard) castleGuard->Update();
    UpdateBehaviours();
    // A garrisoned side was laid out when its stance changed and needs no periodic refresh, since
    // its goal is tied to the castle.
    if (stance == Stance::GARRISON) return;
    const float goal = GetFormationPositionX();
    // Lays out again after a random delay, or at once when the goal has moved more than 2 since
    // the last layout: from 20 to 22.5 triggers it, to 21.5 does not. The delay is 1 to 6 seconds
    // for a random value between 0 and 1.
    if (Now() - lastFormationUpdate > nextFormationUpdateDelay || std::fabs(goal - lastAttackX) > 2) {
        UpdateFormation();
        nextFormationUpdateDelay = 1 + 5 * engine::Random::Value();
    }
}

void Team::UpdateAverageMilitaryPosition() {
    float sum = 0;
    int count = 0;
    for (const Unit* unit : units) {
        if (unit->IsDead() || !unit->IsMilitaryUnit()) continue;
        sum += unit->X();
        ++count;
    }
    // With no living soldiers the average becomes the wall's position, so an attacking enemy still
    // has a place to march to.
    averageMilitaryPositionX = count > 0 ? sum / static_cast<float>(count) : wall->transform().position2D().x;
}

void Team::UpdateBehaviours() {
    // Cleared before the early return, so it stays null once the battle has a winner; readers must
    // allow for that.
    mostForwardUnit = nullptr;
    if (Game::instance->winningTeam) return;
    const Level* level = Level::instance;
    const Unit* selected = userControlledUnit;
    // A behaviour may take units out of the team; the step works on the units it started with.
    stepUnits = units;
    const float d = static_cast<float>(direction);
    for (Unit* unit : stepUnits) {
        // A unit that left the team earlier in this step is skipped. The pointer is still read
        // here, so such a unit must stay alive until the step ends.
        if (unit->team != this) continue;
        const bool held = unit == selected || (level && (level->ShouldUnitCheer(*unit) || level->ShouldUnitStandStill(*unit)));
        if (!held) unit->ai->Update();
        // Held units are measured too. Multiplying by the direction makes "forward" the larger
        // number for both sides: facing -1, x 5 beats x 8 because -5 is more than -8.
        if (!mostForwardUnit || unit->X() * d > mostForwardUnit->X() * d) mostForwardUnit = unit;
    }
}

// ---- stances and layout ----

bool Team::ChangeStance(Stance newStance) {
    if (stance == newStance) return false;
    timeOfStanceChange = Now();
    stance = newStance;
    UpdateFormation();
    return true;
}

bool Team::Defend() { return ChangeStance(Stance::DEFEND); }
bool Team::Attack() { return ChangeStance(Stance::ATTACK); }
bool Team::Garrison() { return ChangeStance(Stance::GARRISON); }

float Team::GetFormationPositionX() const {
    return stance == Stance::ATTACK ? enemyTeam->AverageMilitaryPositionX() : GetDefendPositionX();
}

float Team::GetDefendPositionX() const {
    const Level* level = Level::instance;
    // In a gold rush the line stands 10 short of the midpoint between the statues; otherwise it
    // stands 15 in front of the castle, so a castle at -40 facing +1 gives -25.
    if (level && level->goldDistrubtionType == Level::GOLD_DISTRIBUTION_TYPE::GOLD_RUSH)
        return Game::instance->StatuesMiddleX() - 10 * static_cast<float>(direction);
    return CastleX() + 15 * static_cast<float>(direction);
}

float Team::GetXOffsetFromY(float /*x*/, float y) const {
    const float b = Game::BATTLEFIELD_BOTTOM, t = Game::BATTLEFIELD_TOP;
    // Zero at the bottom edge and the full BOTTOM_X_OFFSET times the direction at the top. It is
    // the negative of `slant` in MoveInFormation, which subtracts it, so both shift x the same
    // way.
    return -((y - b) / (b - t)) * Formation::BOTTOM_X_OFFSET * static_cast<float>(direction);
}

float Team::GetYPositionFromRow(int row, int unitsInColumn) {
    const float b = Game::BATTLEFIELD_BOTTOM, t = Game::BATTLEFIELD_TOP;
    const float n = static_cast<float>(unitsInColumn);
    // Splits the field's height into equal bands and returns the middle of one. With top 4, bottom
    // 0 and 4 units, row 0 is at 3.5 and row 3 at 0.5. The count must be above zero.
    return t + (b - t) * static_cast<float>(row) / n + (b - t) * 0.5f / n;
}

void Team::UpdateFormation() {
    if (stance == Stance::GARRISON) {
        MoveInFormation(CastleX() - static_cast<float>(direction), true, false);
    } else {
        const float goal = GetFormationPositionX();
        MoveInFormation(goal, false, false);
        lastAttackX = goal;
    }
    lastFormationUpdate = Now();
}

// Fills each group column by column, front group first, moving the goal back after each group.
// Rows and column numbers run on across groups, so the groups form one block.
void Team::MoveInFormation(float goalX, bool garrison, bool /*isFollowTheLeader*/) {
    constexpr int P = Formation::UNITS_PER_COLUMN;
    const float d = static_cast<float>(direction);
    const float b = Game::BATTLEFIELD_BOTTOM, t = Game::BATTLEFIELD_TOP;
    rowLeaders.fill(nullptr);
    int colBase = 0;
    Unit* behind = nullptr;
    bool generalSeen = false;
    for (Formation::Group group : Formation::formationOrder) {
        const std::vector<Unit*>& members = formations[group].units;
        const int count = static_cast<int>(members.size());
        // Rounds up, so a partly filled last column counts. With columns of 4, 6 units make 2
        // columns, and the last spreads its 2 units over the full height.
        const int columns = (count + P - 1) / P;
        Unit* lastArrived = nullptr;
        for (int i = 0; i < count; ++i) {
            Unit* unit = members[i];
            // Giants do not go inside: they stand 15 in front of the castle while the others
            // withdraw.
            if (garrison && group != Formation::Group::GIANTS) unit->Garrison();
            else unit->UnGarrison();
            Ai& ai = *unit->ai;
            if (ai.IsInTheFormation()) lastArrived = unit;

            const int col = i / P;
            const int row = i % P;
            const int inColumn = col == columns - 1 && count % P != 0 ? count % P : P;
            const float y = t + (b - t) * static_cast<float>(row) / static_cast<float>(inColumn) +
                            (b - t) * 0.5f / static_cast<float>(inColumn);
            const float slant = ((y - b) / (b - t)) * Formation::BOTTOM_X_OFFSET * d;
            float x = goalX - static_cast<float>(col) * d - slant;
            if (group == Formation::Group::GIANTS && garrison)
                x = CastleX() + 15 * d - static_cast<float>(col) * d - slant;
            // The flag is set after a general is placed, so the first general keeps its place and
            // everyone after it stands 2 further back.
            if (generalSeen) x -= 2 * d;

            // The unit one column ahead in the same row; the first column of a group follows
            // nobody.
            ai.unitToFollowInFormation = col > 0 ? members[i - P] : nullptr;
            ai.rowInFormation = row;
            ai.formationY = y;
            ai.colInFormation = col + colBase;
            ai.unitsInColumn = inColumn;
            // `rowLeaders` is not reset between groups, so only the first unit placed in a row,
            // whatever its group, counts as its front.
            ai.isAtFrontOfFormation = rowLeaders[row] == nullptr;
            ai.SetWaypoint({x, y});
            ai.unitToStayBehind = behind;

            rowLeaders[row] = unit;
            if (group == Formation::Group::GENERALS) generalSeen = true;
        }
        goalX -= Formation::ROW_GAP * static_cast<float>(columns) * d;
        colBase += columns;
        // The next group stays behind the last member here that has reached the formation. It
        // becomes null if none has or the group is empty; an earlier group's unit is not carried
        // over.
        behind = lastArrived;
    }
}
