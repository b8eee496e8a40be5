/*
 * Turns a level's content into a running battle and steers it from frame to frame. ReadContent
 * fills the team blocks, level types and scenery and throws on values the battle cannot use.
 * LoadLevel makes this level the current instance and stores the statues and walls in the shared
 * Game. LoadAi works on those statues and on the Game's teams, so it belongs after LoadLevel.
 * Update then runs the AIs, tests for an end and releases due enemy groups; once a winning team is
 * set it only moves the camera.
 */
#include "battle/Level.h"

#include <algorithm>
#include <iterator>

#include "battle/AssetCache.h"
#include "battle/BattleContentNames.h"
#include "battle/Game.h"
#include "battle/Scenery.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "battle/TemplateReader.h"
#include "battle/Unit.h"
#include "campaign/core/CampaignData.h"
#include "platform/ContentFields.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Resources.h"
#include "platform/scene/SkeletonAnimation.h"

// Points to the level loaded last and owns nothing: LoadLevel sets it and OnDestroy clears it.
Level* Level::instance = nullptr;

namespace {

constexpr const char* WALL_RESOURCE = "Units/Wall";
// Insets are measured inwards from either field edge, so a wall at 1.7 stands nearer the edge than
// a statue at 7.
constexpr float STATUE_INSET = 7;
constexpr float WALL_INSET = 1.7f;
constexpr float WALL_DEPTH = -1;
// As many of one kind as a team's population could ever hold.
constexpr int MAX_BUILD_TARGET = 1000;

engine::World& World() { return engine::Engine::Current().world(); }

// An absent field gives null, which leaves it to the caller whether the template is required; a
// path that names no resource throws.
std::shared_ptr<const engine::GameObject> ReadTemplate(const engine::ContentReader& reader, std::string_view field) {
    if (!reader.Has(field)) return nullptr;
    const std::string path = reader.RequireString(field);
    if (!engine::Resources::Exists(path)) throw reader.Error(field, "no such resource \"" + path + "\"");
    return TemplateReader::Load(path);
}

Level::SpawnGroup ReadSpawnGroup(const engine::ContentReader& reader) {
    Level::SpawnGroup group;
    engine::ContentFields::ReadBlock(group, reader);
    group.units = BattleContentNames::UnitTypes(reader, "units");
    return group;
}

// The returned pointer owns nothing, so the template must stay alive while it is used. Null means
// that no skeleton animation was found or that it has no data.
const engine::SkeletonData* SkeletonOf(const engine::GameObject& original) {
    auto* animation = original.GetComponentInChildren<engine::SkeletonAnimation>(true);
    return animation ? animation->skeletonData().get() : nullptr;
}

// A name the unit's skeleton lacks would leave the template's look without a word.
void CheckAttachments(const engine::ContentReader& reader, const Level::UnitOverrides& overrides) {
    struct Named {
        const char* field;
        const char* slot;
        const std::string& attachment;
    };
    const Named named[] = {{"slot_helm", Unit::SLOT_HELMET, overrides.slot_helm},
                           {"slot_weapon", Unit::SLOT_WEAPON, overrides.slot_weapon},
                           {"slot_quiver", Unit::SLOT_QUIVER, overrides.slot_quiver},
                           {"slot_bag", Unit::SLOT_BAG, overrides.slot_bag},
                           {"slot_arrow", Unit::SLOT_ARROW, overrides.slot_arrow}};
    // Most of the work below is only needed when an attachment is named, so an override that
    // changes numbers alone returns before the unit templates are read.
    if (std::all_of(std::begin(named), std::end(named), [](const Named& entry) { return entry.attachment.empty(); })) return;
    const std::string unitName(BattleContentNames::Name(overrides.unit));
    const auto templates = AssetCache::ReadUnitTemplates();
    // The first template of the unit's type is the one checked. The local list stays in scope to
    // the end of the method, which keeps the skeleton pointer usable in the loop.
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [&](const auto& entry) { return entry.first == overrides.unit; });
    const engine::SkeletonData* skeleton = found == templates.end() ? nullptr : SkeletonOf(*found->second);
    for (const Named& entry : named) {
        if (entry.attachment.empty()) continue;
        // A missing skeleton is an error only for a named attachment, and the error is reported
        // against the field that named it.
        if (!skeleton) throw reader.Error(entry.field, "no " + unitName + " with a skeleton in Units/ to wear \"" + entry.attachment + "\"");
        // The attachment is looked up inside its own slot, so the slot index must be valid first.
        // A name that exists only in another slot is refused.
        const int slot = skeleton->FindSlot(entry.slot);
        if (slot < 0) throw reader.Error(entry.field, "the " + unitName + " skeleton has no slot \"" + entry.slot + "\"");
        if (skeleton->FindAttachmentKey(slot, entry.attachment) < 0)
            throw reader.Error(entry.field, "the " + unitName + " skeleton has no attachment \"" + entry.attachment +
                                                "\" in its slot \"" + entry.slot + "\"");
    }
}

Level::UnitOverrides ReadOverrides(const engine::ContentReader& reader) {
    Level::UnitOverrides overrides;
    overrides.unit = BattleContentNames::RequireUnitType(reader, "unit");
    engine::ContentFields::ReadBlock(overrides, reader);
    // Runs last because it needs both the unit type and the slot names that ReadBlock has just
    // filled in.
    CheckAttachments(reader, overrides);
    return overrides;
}

Level::TeamVariables ReadTeam(const engine::ContentReader& reader) {
    Level::TeamVariables team;
    team.statue = ReadTemplate(reader, "statue");
    // PlaceStatue uses the Statue component without testing for it, so a template that has none on
    // its root object is refused here. A side with no statue passes; whether that is allowed
    // depends on the side and the level type.
    if (team.statue && !team.statue->GetComponent<Statue>())
        throw reader.Error("statue", "\"" + reader.RequireString("statue") + "\" is not a statue");
    engine::ContentFields::ReadBlock(team, reader);
    team.unitTypes = BattleContentNames::UnitTypes(reader, "unitTypes");
    team.startingUnits = BattleContentNames::UnitTypes(reader, "startingUnits");
    for (const engine::ContentReader& entry : reader.Array("customUnits")) team.customUnits.push_back(ReadOverrides(entry));
    for (const engine::ContentReader& entry : reader.Array("buildTargets")) {
        const UnitType unitType = BattleContentNames::RequireUnitType(entry, "unitType");
        const int count = entry.RequireInt("numberOfUnit");
        // Both ends are allowed: 0 and 1000 pass, -1 and 1001 throw. A target of 0 is meaningful,
        // since it replaces the built-in one.
        if (count < 0 || count > MAX_BUILD_TARGET)
            throw entry.Error("numberOfUnit", engine::ContentReader::RangeProblem(0, MAX_BUILD_TARGET));
        team.buildTargets.push_back({unitType, count});
    }
    for (const engine::ContentReader& entry : reader.Array("spawnGroups")) team.spawnGroups.push_back(ReadSpawnGroup(entry));
    return team;
}

}  // namespace

void Level::UnitOverrides::Describe(engine::Fields& f) {
    f.text("slot_helm", slot_helm);
    f.text("slot_weapon", slot_weapon);
    f.text("slot_quiver", slot_quiver);
    f.text("slot_bag", slot_bag);
    f.text("slot_arrow", slot_arrow);
    f.number("damageMultiplier", damageMultiplier, {0, 100});
    f.number("healthMultiplier", healthMultiplier, {0, 100});
    f.number("minerBagSizeMultiplier", minerBagSizeMultiplier, {0, 100});
    f.number("minerMiningRateMultiplier", minerMiningRateMultiplier, {0, 100});
}

// Seconds on spawnGroupTimer, which stands still while pauseSpawnGroups is set; they are not time
// since the level was loaded.
void Level::SpawnGroup::Describe(engine::Fields& f) { f.number("time", time, {0, 36000}); }

// A statueHealth of 0 is accepted here because some level types do without a statue;
// CheckLevelTypeNeeds holds the stricter rule.
void Level::TeamVariables::Describe(engine::Fields& f) {
    f.number("statueHealth", statueHealth, {0, 1000000});
    f.number("startingGold", startingGold, {0, 1000000});
    f.number("aiAttackMilitaryPopulationTarget", aiAttackMilitaryPopulationTarget, {0, 1000});
}

// ReadContent tests volumeProfile and backgroundMusic without reading them itself, so the fields
// described here must be filled before it runs.
void Level::Describe(engine::Fields& f) {
    f.text("title", title);
    f.text("description", description);
    f.text("toWin", toWin);
    f.text("tip", tip);
    f.text("winMessage", winMessage);
    f.text("backgroundMusic", backgroundMusic);
    f.flag("isDebugLevel", isDebugLevel);
    f.flag("hasInstantBuild", hasInstantBuild);
    f.number("castleHealthPercentageToSpawnDesperationSpawnGroup", castleHealthPercentageToSpawnDesperationSpawnGroup,
             {0, 1});
    f.text("volumeProfile", volumeProfile);
    f.reference("backgroundObject", backgroundObject);
    f.reference("middlegroundObject", middlegroundObject);
    f.reference("foregroundObject", foregroundObject);
}

// Reads what needs more than a plain field: enums, nested teams, groups and scenery. Any throw
// leaves the level partly filled, so it must not be loaded after one.
void Level::ReadContent(const engine::ContentReader& reader) {
    using L = LEVEL_TYPE;
    using G = GOLD_DISTRIBUTION_TYPE;
    levelType = reader.Enum<L>("levelType",
                               {{"STANDARD", L::STANDARD}, {"DEFENCE", L::DEFENCE}, {"ATTACK", L::ATTACK},
                                {"ARENA", L::ARENA}, {"LAST_MAN_STANDING", L::LAST_MAN_STANDING}},
                               L::STANDARD);
    goldDistrubtionType = reader.Enum<G>(
        "goldDistrubtionType",
        {{"STANDARD", G::STANDARD}, {"NONE", G::NONE}, {"GOLD_RUSH", G::GOLD_RUSH}, {"LIMITED", G::LIMITED}},
        G::STANDARD);
    friendlyTeam = ReadTeam(reader.RequireChild("friendlyTeam"));
    enemyTeam = ReadTeam(reader.RequireChild("enemyTeam"));
    // Required for every level type, unlike the enemy's statue, which CheckLevelTypeNeeds demands
    // only where destroying it wins the level.
    if (!friendlyTeam.statue) throw reader.Error("friendlyTeam.statue", "the friendly side needs a statue");
    // An empty name is accepted; otherwise the default profile's name is the only one allowed.
    if (!volumeProfile.empty())
        reader.RequireEnum<std::string_view>("volumeProfile", {{DEFAULT_VOLUME_PROFILE, DEFAULT_VOLUME_PROFILE}});
    // Found missing at once, not logged every frame the battle tries to play it.
    if (!backgroundMusic.empty() && !engine::Resources::Exists("sounds/" + backgroundMusic))
        throw reader.Error("backgroundMusic", "no sound \"" + backgroundMusic + "\" (content/sounds/" + backgroundMusic + ".json)");
    // Without this field the group stays as it was constructed, and no units are read for it.
    if (reader.Has("desperationSpawnGroup")) desperationSpawnGroup = ReadSpawnGroup(reader.RequireChild("desperationSpawnGroup"));
    const Scenery scenery = Scenery::OfLevel(reader);
    backgroundTemplate = scenery.background;
    middlegroundTemplate = scenery.middleground;
    foregroundTemplate = scenery.foreground;
}

// The plain battle is lost with the friendly statue and, but on defence and last-man-standing
// levels, won by taking the enemy's; a statue that stands needs health, or it falls at once.
void Level::CheckLevelTypeNeeds(const engine::ContentReader& reader) const {
    // These levels are decided by population alone, so neither statue's health matters.
    if (levelType == LEVEL_TYPE::LAST_MAN_STANDING) return;
    if (friendlyTeam.statueHealth < 1)
        throw reader.Error("friendlyTeam.statueHealth", "the friendly statue needs at least 1 health");
    // On defence levels LoadAi removes the enemy statue, so neither its presence nor its health is
    // demanded.
    if (levelType == LEVEL_TYPE::DEFENCE) return;
    if (!enemyTeam.statue)
        throw reader.Error("enemyTeam.statue", "this level type is won by destroying the enemy statue, so it needs "
                                               "one (only DEFENCE and LAST_MAN_STANDING levels go without)");
    if (enemyTeam.statueHealth < 1)
        throw reader.Error("enemyTeam.statueHealth", "the enemy statue needs at least 1 health");
}

// The level's own list goes first, and the first entry for a type wins even when its number is 0:
// a GIANT entry of 0 returns 0, not GIANT_BUILD_TARGET. Types in neither the list nor the switch
// get 0.
int Level::GetTeamAiBuildTargetForUnit(const Team& team, UnitType unitType) {
    for (const AiBuildTarget& target : team.teamVariables->buildTargets)
        if (target.unitType == unitType) return target.numberOfUnit;
    switch (unitType) {
        case UnitType::MINER: return MINER_BUILD_TARGET;
        case UnitType::BERSERKER: return VORLASH_BUILD_TARGET;
        case UnitType::ARCHER: return OSSILAR_BUILD_TARGET;
        case UnitType::VALKYRIE: return QUENRIK_BUILD_TARGET;
        case UnitType::GIANT: return GIANT_BUILD_TARGET;
        case UnitType::DRUID: return ZENDRITH_BUILD_TARGET;
        default: return 0;
    }
}

// ---- the virtual contract ----

bool Level::ShouldRunHome(const Unit& unit) const {
    // True only for enemy units on a defence level that the friendly side has won; while no winner
    // is set, the last comparison fails.
    const Game& game = *Game::instance;
    return levelType == LEVEL_TYPE::DEFENCE && unit.team == game.enemyTeam && game.winningTeam == game.friendlyTeam;
}

// The four listed types never cheer, even on the winning side. For the others a null winningTeam,
// as during the battle, gives false.
bool Level::ShouldUnitCheer(const Unit& unit) const {
    switch (unit.type) {
        case UnitType::GIANT:
        case UnitType::GIANT_BOSS:
        case UnitType::GIANT_LEADER:
        case UnitType::ILVANE: return false;
        default: {
            const Team* winner = Game::instance->winningTeam;
            return winner && unit.team == winner;
        }
    }
}

bool Level::ShouldUnitStandStill(const Unit& /*unit*/) const { return false; }

// ---- loading ----

void Level::LoadLevel() {
    // The previous level goes before the pointer is replaced, as it can be reached only through
    // instance here. Loading the same level again does not destroy it.
    if (instance && instance != this) World().Destroy(instance->gameObject());
    // A finished campaign replaces the unit list read from content. This has to happen before the
    // view is asked to show the offered units below.
    if (CampaignData::isCampaignFinished)
        friendlyTeam.unitTypes = {UnitType::MINER, UnitType::BERSERKER, UnitType::ARCHER,
                                  UnitType::VALKYRIE, UnitType::DRUID, UnitType::GIANT};
    instance = this;
    gameObject().SetActive(true);
    LoadBackground();
    PlaceStatuesAndWalls();
    Game& game = *Game::instance;
    // The view is optional, so a game without one still loads its level.
    if (game.view) game.view->ShowOfferedUnits();
    game.difficultyModifers = CampaignData::GetDifficultyModifier();
}

// Everything is placed from the field's edges at half its height. With edges at 0 and 100 the
// walls stand at 1.7 and 98.3 and the statues at 7 and 93. Either statue pointer may be null
// afterwards, so users of the Game's statues must test them.
void Level::PlaceStatuesAndWalls() {
    Game& game = *Game::instance;
    const float left = game.LeftFieldEdge();
    const float right = game.RightFieldEdge();
    const float middle = (Game::BATTLEFIELD_TOP + Game::BATTLEFIELD_BOTTOM) / 2;
    game.friendlyStatue = PlaceStatue(friendlyTeam, 1);
    game.enemyStatue = PlaceStatue(enemyTeam, -1);

    const std::shared_ptr<const engine::GameObject> wall = TemplateReader::Load(WALL_RESOURCE);
    game.friendlyWall = &World().Instantiate(*wall, {left + WALL_INSET, middle, WALL_DEPTH});
    game.enemyWall = &World().Instantiate(*wall, {right - WALL_INSET, middle, WALL_DEPTH});
    // Both walls come from one template; flipping the sign of the x scale mirrors the enemy's and
    // keeps its size.
    game.enemyWall->transform().localScale.x *= -1;
}

// The enemy's is mirrored to face the player.
Statue* Level::PlaceStatue(const TeamVariables& side, int direction) {
    // A side without a statue gets null, and the Game stores that as it is.
    if (!side.statue) return nullptr;
    const float middle = (Game::BATTLEFIELD_TOP + Game::BATTLEFIELD_BOTTOM) / 2;
    engine::GameObject& object = World().Instantiate(*side.statue, {StatueSpotX(direction), middle, 0});
    if (direction < 0) object.transform().localScale.x *= -1;
    Statue* statue = object.GetComponent<Statue>();
    statue->SetHealth(static_cast<float>(side.statueHealth));
    return statue;
}

// A positive direction means the friendly, left side and any other value the enemy's, right side.
float Level::StatueSpotX(int direction) {
    const Game& game = *Game::instance;
    return direction > 0 ? game.LeftFieldEdge() + STATUE_INSET : game.RightFieldEdge() - STATUE_INSET;
}

// Needs both teams to exist in the Game and the statues to be placed. Starting gold is set before
// the enemy team is told to attack.
void Level::LoadAi() {
    Game& game = *Game::instance;
    enemyAi.reset(std::make_unique<TeamAi>(game.enemyTeam));
    game.friendlyTeam->gold = friendlyTeam.startingGold;
    game.enemyTeam->gold = enemyTeam.startingGold;
    if (levelType == LEVEL_TYPE::DEFENCE && game.enemyStatue) {
        // The statue leaves the team's unit list before its object is destroyed, so that the list
        // keeps no pointer to it. The two statue pointers are cleared below for the same reason,
        // and UpdateWinCondition and UpdateSpawnGroups then skip the enemy statue.
        std::erase(game.enemyTeam->units, game.enemyStatue);
        World().Destroy(game.enemyStatue->gameObject());
        // A destroyed statue is gone for everyone who asks after it.
        game.enemyTeam->statue = nullptr;
        game.enemyStatue = nullptr;
    }
    game.enemyTeam->Attack();
}

// ---- the frame ----

void Level::Update() {
    Game* game = Game::instance;
    // Updates may come before the Game or its teams are set up, and the code below uses both
    // without further tests.
    if (!game || !game->friendlyTeam) return;
    // With a winner set, the AIs, the spawn timer and the win test all stop, so a second result
    // cannot come from here.
    if (game->winningTeam) {
        EndOfGameCheeringAndStatueFall();
        return;
    }
    if (!pauseSpawnGroups) spawnGroupTimer += engine::Time::deltaTime();
    // Only the AIs wait for the start; the spawn timer, the win test and the spawn groups run
    // regardless.
    if (game->hasStarted) {
        if (enemyAi) enemyAi->Update();
        if (friendlyAi) friendlyAi->Update();
    }
    UpdateWinCondition();
    UpdateSpawnGroups();
    CheckForStanceTips();
}

void Level::LateUpdate() { UpdateBackgroundParallax(); }

void Level::UpdateWinCondition() {
    Game& game = *Game::instance;
    if (levelType == LEVEL_TYPE::LAST_MAN_STANDING) {
        // Skips the first second, so a side whose population is still 0 then does not end the
        // battle.
        if (engine::Time::timeSinceLevelLoad() <= 1) return;
        // The friendly side is tested first, so if both sides are empty in the same frame the
        // battle is lost. The statue test below uses the same order.
        if (game.friendlyTeam->GetPopulation() == 0) game.Lose();
        else if (game.enemyTeam->GetPopulation() == 0) game.Win();
        return;
    }
    if (game.friendlyStatue && game.friendlyStatue->IsDead()) game.Lose();
    else if (game.enemyStatue && game.enemyStatue->IsDead()) game.Win();
}

// Marks the group as spawned even when it lists no units, which keeps it from being tried again
// each frame. Only timed groups add to spawnedEnemyUnits; the desperation group passes false.
void Level::BuildSpawnGroup(SpawnGroup& group, bool countSpawned) {
    Team& enemy = *Game::instance->enemyTeam;
    for (UnitType type : group.units) {
        enemy.BuildUnit(type, true);
        if (countSpawned) ++spawnedEnemyUnits;
    }
    group.hasSpawned = true;
}

void Level::UpdateSpawnGroups() {
    // Each group comes once, in the first frame with the timer past its time. Several groups can
    // be due in one frame and are then built in list order.
    for (SpawnGroup& group : enemyTeam.spawnGroups)
        if (!group.hasSpawned && spawnGroupTimer > group.time) BuildSpawnGroup(group, true);
    const Statue* statue = Game::instance->enemyStatue;
    // The comparison is strict: with a fraction of 0.5 and a maxHealth of 1000 the group comes at
    // 499, not at 500. A fraction of 0 therefore never triggers it while health is 0 or more.
    if (statue && !desperationSpawnGroup.hasSpawned &&
        statue->health < castleHealthPercentageToSpawnDesperationSpawnGroup * statue->maxHealth)
        BuildSpawnGroup(desperationSpawnGroup, false);
}

// Called each frame after the end, it draws the camera towards the loser's statue, or the winner's
// if the loser has none. With neither, the camera stays where it is.
void Level::EndOfGameCheeringAndStatueFall() {
    Game& game = *Game::instance;
    const Team* loser = game.winningTeam->enemyTeam;
    const Statue* statue = loser->statue ? loser->statue : game.winningTeam->statue;
    if (!statue) return;
    const float half = Game::ScreenWidth() / 2;
    // Keeps the view inside the field: with edges at 0 and 100 and a screen 20 wide, a statue at 7
    // gives a target of 10.
    const float target = engine::mathf::Clamp(statue->X(), game.LeftFieldEdge() + half, game.RightFieldEdge() - half);
    FixCameraToPosition(target);
}

// Covers a tenth of the remaining distance per call, so it has to be called every frame: from 0
// towards 10 the camera goes to 1, then 1.9, then 2.71.
void Level::FixCameraToPosition(float targetX) {
    Game& game = *Game::instance;
    const float cameraX = Game::CameraPosition().x;
    game.SetCameraPosition(cameraX + (targetX - cameraX) * 0.1f, 1);
}

void Level::OnDestroy() {
    // A replaced level may be destroyed after its successor has taken over instance; the test
    // keeps it from clearing the new level's pointer.
    if (instance == this) instance = nullptr;
}
