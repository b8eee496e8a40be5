/*
 * Casts the shop's powers on a UnitField and checks what they do while they run and after they
 * end: the arrow volley, the statue turret, the summons, madness and the gold rush. Most tests
 * cast or create a spell, let frames pass, and read the change from the team, its units or its
 * statue, since a spell works on these and not through return values. Some run on the unit
 * fixture, whose round numbers the expectations use, others on the game's own content. The last
 * group writes broken spell files into a temporary content folder and expects loading to fail with
 * a message that leads to the mistake.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "UnitField.h"
#include "battle/AssetCache.h"
#include "battle/Miner.h"
#include "battle/Statue.h"
#include "battle/TemplateReader.h"
#include "platform/ContentError.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/Slot.h"
#include "units/Arrow.h"
#include "units/ArrowVolley.h"
#include "units/BattleEffect.h"
#include "units/TurretPower.h"
#include "units/Valkyrie.h"
#include "units/ValkyrieAi.h"

namespace {

using Item = ShopData::Item;

// ---- the arrow volley ----

// The fixture's volley lasts 10 s with a chance of 0.1 a fixed step.
class VolleyTest : public testing::Test {
protected:
    // Fixed steps, one a frame, until the volley is over; the step of each launch.
    std::vector<int> LaunchSteps(Spell& volley) {
        // A launch is noticed by the change of the team's last launch time, so this sees at most
        // one a step and needs a field where nothing else of the friendly team shoots.
        std::vector<int> launches;
        // With the fixture's 10 seconds and steps of 0.02 seconds this is 500 steps, the volley's
        // whole life.
        const int steps = static_cast<int>(volley.cooldown / engine::TimeState::FIXED_DELTA_TIME);
        float lastLaunch = field.Friendly().lastProjectileLaunchTime;
        for (int step = 0; step < steps; ++step) {
            field.RunFrames(1);
            if (field.Friendly().lastProjectileLaunchTime == lastLaunch) continue;
            lastLaunch = field.Friendly().lastProjectileLaunchTime;
            launches.push_back(step);
        }
        return launches;
    }
    // Matches on a part of the name, so arrows whose object name carries more than the bare
    // template name are found too, and the arrows of archers are left out.
    std::vector<Arrow*> VolleyArrows() {
        std::vector<Arrow*> arrows;
        for (Arrow* arrow : field.engine.world().FindObjectsOfType<Arrow>())
            if (arrow->gameObject().name.find("VolleyArrow") != std::string::npos) arrows.push_back(arrow);
        return arrows;
    }

    UnitField field;
};

TEST_F(VolleyTest, StaysQuietForTheFirstTwelfthAndThenLoosesAboutOneArrowInTenSteps) {
    Spell& volley = field.Cast(field.Friendly(), Item::OSSILAR_RAIN);
    const std::vector<int> launches = LaunchSteps(volley);
    // 0.12 * 10 / 0.02 is 60 steps. The cast to int may cut a rounded result down to 59, which is
    // why the check below gives one step of slack.
    const int quietSteps = static_cast<int>(0.12f * volley.cooldown / engine::TimeState::FIXED_DELTA_TIME);
    ASSERT_FALSE(launches.empty());
    EXPECT_GE(launches.front(), quietSteps - 1) << "no arrow in the first 12 % of the lifetime";
    // At a chance of 0.1 a step, 60 further steps without any arrow happen about twice in a
    // thousand runs (0.9 to the power of 60).
    EXPECT_LE(launches.front(), quietSteps + 60) << "and then soon one";
    // 440 steps at 0.1: 44 expected, a standard deviation of about 6.
    EXPECT_NEAR(static_cast<double>(launches.size()), 44, 20);
    field.RunFrames(2);
    EXPECT_FALSE(field.Friendly().IsSpellActive(Item::OSSILAR_RAIN)) << "its time is up";
    const float lastLaunch = field.Friendly().lastProjectileLaunchTime;
    field.RunSeconds(1);
    // Compared exactly, because an untouched time keeps the very same value.
    EXPECT_EQ(field.Friendly().lastProjectileLaunchTime, lastLaunch) << "an ended volley looses nothing";
}

TEST_F(VolleyTest, ArrowsRiseFromBehindTheLinesAndFallOnTheEnemyAtARandomDepth) {
    field.Cast(field.Friendly(), Item::OSSILAR_RAIN);
    // The wall positions mark the stretch the volley covers; both ends are shifted back by the
    // same setback below, because the arrows start behind the point they fall on.
    const float ownWall = field.WallX(field.Friendly()), enemyWall = field.WallX(field.Enemy());
    bool burning = false;
    for (int step = 0; step < 500; ++step) {
        const float launchBefore = field.Friendly().lastProjectileLaunchTime;
        field.RunFrames(1);
        // The arrows are looked through only on steps with a launch, as the filter below is meant
        // to find the arrow that has just left.
        if (field.Friendly().lastProjectileLaunchTime == launchBefore) continue;
        for (Arrow* arrow : VolleyArrows()) {
            // The one just loosed: still rising, a step above its launch height.
            const engine::Vec3 at = arrow->transform().position();
            // Skips arrows that have landed, are switched off, have climbed too far, are below the
            // launch height or already point downwards.
            if (arrow->hasStopped || !arrow->gameObject().activeInHierarchy() || at.y > ArrowVolley::LAUNCH_HEIGHT + 0.3f ||
                at.y < ArrowVolley::LAUNCH_HEIGHT || arrow->transform().rotation() < 0)
                continue;
            // Half a unit of slack covers the way the arrow has flown in its first step before it
            // is looked at.
            EXPECT_GE(at.x, ownWall - ArrowVolley::LAUNCH_SETBACK - 0.5f);
            EXPECT_LE(at.x, enemyWall - ArrowVolley::LAUNCH_SETBACK + 0.5f);
            const float band = Game::BATTLEFIELD_TOP - Game::BATTLEFIELD_BOTTOM;
            // launchY is the depth on the field, which must keep 5 % of the band away from either
            // edge. The tiny extra term is for float rounding.
            EXPECT_GE(arrow->launchY, Game::BATTLEFIELD_BOTTOM + 0.05f * band - 1e-4f);
            EXPECT_LE(arrow->launchY, Game::BATTLEFIELD_TOP - 0.05f * band + 1e-4f);
            EXPECT_EQ(arrow->team, &field.Friendly());
            EXPECT_FLOAT_EQ(arrow->damage, 10);
            // No unit shot this arrow, so code that handles its hit must cope with a null
            // inflictor.
            EXPECT_EQ(arrow->inflictor, nullptr);
            burning |= arrow->hasEffect;
        }
    }
    // One burning arrow among all those seen is enough, since which ones burn is left to chance.
    EXPECT_TRUE(burning) << "a third of them burn";
    field.RunFrames(2);
    EXPECT_FALSE(field.Friendly().IsSpellActive(Item::OSSILAR_RAIN));
}

TEST_F(VolleyTest, FallsOnTheEnemiesAcrossTheField) {
    std::vector<Unit*> enemies;
    const float ownWall = field.WallX(field.Friendly()), enemyWall = field.WallX(field.Enemy());
    for (int column = 0; column < 12; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Spreads the twelve columns from 10 % to 90 % of the way between the walls: column 0
            // gives 0.1 and column 11 gives 0.1 + 0.8 = 0.9. The four rows stand at depths -4.5,
            // -3.9, -3.3 and -2.7.
            const float x = ownWall + (enemyWall - ownWall) * (0.1f + 0.8f * static_cast<float>(column) / 11);
            Unit& enemy = field.Place(field.Enemy(), UnitType::MINION, {x, -4.5f + 0.6f * static_cast<float>(row)});
            // So much health that nobody dies in the rain, and the damage can be read off all 48
            // at the end.
            enemy.maxHealth = enemy.health = 100000;
            // Standing where they were put, not walking to their post.
            enemy.rigidbody2d->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
            enemies.push_back(&enemy);
        }
    }
    field.Cast(field.Friendly(), Item::OSSILAR_RAIN);
    // The volley lasts 10 seconds; the other 4 let the last arrows come down.
    field.RunSeconds(14);
    float damage = 0;
    int struck = 0;
    for (const Unit* enemy : enemies) {
        damage += enemy->maxHealth - enemy->health;
        struck += enemy->health < enemy->maxHealth;
    }
    EXPECT_GE(struck, 5) << "the rain spreads over the field";
    // An arrow of this volley does 10 damage, so whoever was struck must have lost at least that
    // much.
    EXPECT_GE(damage, 10.0f * static_cast<float>(struck));
}

// ---- the statue turret ----

struct TurretCase {
    // The statue's health before the power and after it, out of a maximum of 3000.
    std::string name;
    float health;
    float after;
};

class TurretMends : public testing::TestWithParam<TurretCase> {};

// The fixture's turret adds 2000: 500 becomes 2500, while 2900 would become 4900 and is held at
// 3000. The maximum is set by hand so the cases do not depend on the statue's configuration.
TEST_P(TurretMends, TheStatueByItsIncreaseNeverPastFullHealth) {
    UnitField field;
    Statue& statue = *field.Friendly().statue;
    statue.maxHealth = 3000;
    statue.health = GetParam().health;
    field.Cast(field.Friendly(), Item::STATUE_TURRET);
    field.RunFrames(1);
    EXPECT_FLOAT_EQ(statue.health, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurretMends,
                         testing::Values(TurretCase{"Low", 500, 2500}, TurretCase{"NearlyFull", 2900, 3000},
                                         TurretCase{"Full", 3000, 3000}),
                         [](const auto& info) { return info.param.name; });

// Gives the name of what hangs in the statue's turret slot. A missing slot and an empty one both
// give an empty string, so callers cannot tell them apart.
std::string TurretFigure(const Statue& statue) {
    const engine::Slot* slot = statue.skeletonAnimation->skeleton().FindSlot(Statue::TOWER_POWER_SLOT);
    return slot && slot->GetAttachment() ? slot->GetAttachment()->Name() : "";
}

TEST(TurretFigure, StandsOnTheStatueWhileThePowerLasts) {
    UnitField field("Test/Standard", GAME_CONTENT);
    Statue& statue = *field.Friendly().statue;
    ASSERT_EQ(TurretFigure(statue), "") << "the setup pose has none";
    Spell& turret = field.Cast(field.Friendly(), Item::STATUE_TURRET);
    // Read while the power is running, because the wait below goes on until it has ended.
    const float lifetime = turret.cooldown;
    field.RunFrames(1);
    EXPECT_EQ(TurretFigure(statue), Statue::TOWER_POWER_ATTACHMENT);
    EXPECT_EQ(TurretFigure(*field.Enemy().statue), "");
    bool healing = false;
    // Other healing may use the same effect, so the exact scale, copied from the constant and
    // never computed, tells the turret's own apart.
    for (const BattleEffect* effect : field.engine.world().FindObjectsOfType<BattleEffect>())
        healing |= effect->gameObject().name.find("Healing") != std::string::npos && effect->gameObject().activeSelf() &&
                   effect->transform().localScale.x == TurretPower::HEALING_SCALE;
    EXPECT_TRUE(healing);
    // One frame has already passed, so a full lifetime more is enough to bring the power to its
    // end.
    field.RunSeconds(lifetime);
    EXPECT_FALSE(field.Friendly().IsSpellActive(Item::STATUE_TURRET));
    EXPECT_EQ(TurretFigure(statue), "") << "taken down when the power ends";
}

// ---- summons ----

struct SummonCase {
    // The spell template's name, and the units it must add with their number.
    std::string name;
    std::string power;
    std::vector<std::pair<UnitType, int>> built;
};

class Summon : public testing::TestWithParam<SummonCase> {};

TEST_P(Summon, BuildsItsUnitsAtTheCastleEvenPastThePopulationLimit) {
    const SummonCase& c = GetParam();
    UnitField field("Test/Standard", GAME_CONTENT);
    Team& team = field.Friendly();
    // The team is put at the limit first, so a summons that asked for free room would build
    // nothing.
    team.population = Game::POPULATION_LIMIT;
    std::map<UnitType, int> before;
    int addedPopulation = 0;
    for (const auto& [type, count] : c.built) {
        before[type] = team.NumberOfUnitsOfType(type);
        // The expected growth comes from the templates' own population numbers, so a change in the
        // content's numbers does not break the test.
        addedPopulation += count * AssetCache::GetUnitTemplate(type)->GetComponent<Unit>()->population;
    }
    // Remembers who was there before; the units missing from this set are the newcomers, and only
    // they are checked for their place.
    const std::set<const Unit*> earlier(team.units.begin(), team.units.end());
    // Looked up by name and not by shop item, because SummonGiant belongs to no item and could not
    // be found that way.
    const engine::GameObject* original = AssetCache::GetSpellTemplate(c.power);
    ASSERT_NE(original, nullptr);
    // Create only makes the object; Init ties it to the team, and the units are counted a frame
    // later.
    Spell::Create(*original, field.engine.world())->Init(team);
    field.RunFrames(1);
    for (const auto& [type, count] : c.built) EXPECT_EQ(team.NumberOfUnitsOfType(type), before[type] + count);
    EXPECT_EQ(team.population, Game::POPULATION_LIMIT + addedPopulation);
    const float castle = team.castle->transform().position().x;
    for (const Unit* unit : team.units)
        if (!earlier.count(unit)) EXPECT_LT(std::fabs(unit->X() - castle), 3) << "at its own castle";
}

INSTANTIATE_TEST_SUITE_P(
    Powers, Summon,
    testing::Values(SummonCase{"Elite", "SummonElite", {{UnitType::VALKYRIE, 4}, {UnitType::ARCHER, 4}}},
                    SummonCase{"GoldenQuenrik", "SummonGoldenQuenrik", {{UnitType::QUENRIK_GOLD, 1}}},
                    SummonCase{"Giant", "SummonGiant", {{UnitType::GIANT_LEADER, 1}}},
                    SummonCase{"Thor", "SpawnThor", {{UnitType::THOR, 1}}},
                    SummonCase{"Ilvane", "SpawnIlvane", {{UnitType::ILVANE, 1}}}),
    [](const auto& info) { return info.param.name; });

TEST(SummonGiant, BelongsToNoItemAndMarksNoPowerActive) {
    UnitField field;
    const engine::GameObject* original = AssetCache::GetSpellTemplate(std::string("SummonGiant"));
    ASSERT_NE(original, nullptr);
    Spell& giant = *Spell::Create(*original, field.engine.world());
    giant.Init(field.Friendly());
    // A spell without an item must stay out of the team's list of active powers, where its item
    // value would be read as a real one.
    EXPECT_TRUE(field.Friendly().spells.empty()) << "it must not pass for the gold rush, item 0";
    // Compares addresses, so this holds only if no item's lookup hands out this very template.
    for (int i = 0; i < ShopData::ITEM_COUNT; ++i)
        EXPECT_NE(AssetCache::GetSpellTemplate(static_cast<Item>(i)), original);
}

// ---- madness ----

TEST(Madness, GivesEverySpearUnitOneThrowAndItsOwnNumbers) {
    UnitField field;
    // Two pairs stand apart: one spear unit has its target 5 units away, which calls for a throw,
    // and the other has its victim within half a unit, for plain blows.
    auto& spear = field.Place<Valkyrie>(field.Friendly(), UnitType::VALKYRIE, {20, -3.5f});
    Unit& target = field.Place(field.Enemy(), UnitType::MINION, {25, -3.5f});
    target.maxHealth = target.health = 100000;
    auto& other = field.Place<Valkyrie>(field.Friendly(), UnitType::VALKYRIE, {40, -3.5f});
    Unit& victim = field.Place(field.Enemy(), UnitType::MINION, {40.5f, -3.5f});
    victim.maxHealth = victim.health = 100000;
    // Strikes once and returns the damage done. hasHit is cleared first, so the blow does not
    // count as already landed and the lambda can be used again.
    auto blow = [&] {
        const float before = victim.health;
        other.hasHit = false;
        other.Hit();
        return before - victim.health;
    };
    const float plain = blow();
    // Without this the check for 1.5 times the damage would also pass when no blow lands at all,
    // as 1.5 * 0 is 0.
    ASSERT_GT(plain, 0);

    field.Cast(field.Friendly(), Item::QUENRIK_MADNESS);
    EXPECT_FLOAT_EQ(blow(), 1.5f * plain) << "the fixture's madness damage";
    other.Attack();
    // The attack plays on track 0, and its entry carries the speed the swing was started with.
    const engine::TrackEntry* swing = other.skeletonAnimation->state().GetCurrent(0);
    ASSERT_NE(swing, nullptr);
    EXPECT_FLOAT_EQ(swing->TimeScale(), 2) << "the fixture's madness speed";

    bool threw = false;
    for (int frame = 0; frame < 120 && !threw; ++frame) {
        // The target is set again before each frame, so the AI's own choice cannot lead the unit
        // away. The loop stops at the first throw or after 120 frames.
        spear.ai->target = &target;
        field.RunFrames(1);
        threw = spear.hasThrownSpear;
    }
    EXPECT_TRUE(threw) << "the spear flies under madness";
    // The grant must be used up by the throw, or the unit would go on throwing for as long as the
    // madness lasts.
    EXPECT_FALSE(static_cast<ValkyrieAi&>(*spear.ai).canThrowASpear) << "one throw per grant";
}

// ---- gold rush ----

TEST(GoldRush, MinersReadTheRunningPowersNumbers) {
    UnitField field("Test/Standard", GAME_CONTENT);
    Miner* miner = &field.Place<Miner>(field.Friendly(), UnitType::MINER, {10, -3.5f});
    // The capacity is asked three times of the same miner, who was there before the cast, so it
    // has to follow the running power and not be fixed when the miner is made.
    const int bag = miner->BagCapacity();
    Spell& rush = field.Cast(field.Friendly(), Item::MINER_GOLD_RUSH);
    EXPECT_EQ(miner->BagCapacity(), 2 * bag) << "the content's rush doubles the bag";
    // A tenth of a second past the lifetime, so that the step which ends the power has surely run.
    field.RunSeconds(rush.cooldown + 0.1f);
    EXPECT_EQ(miner->BagCapacity(), bag) << "and stops with the power";
}

// ---- hostile templates ----

struct BadSpellCase {
    // file holds the JSON text of the spell, not a path; field is the word that must turn up in
    // the error message.
    std::string name;
    std::string file;
    std::string field;
};

class BadSpell : public testing::TestWithParam<BadSpellCase> {
protected:
    // Builds a content root of its own. The process id and the case name in its path keep test
    // processes that run side by side out of each other's folders.
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("statuefall-spells-" + std::to_string(getpid()) + "-" + GetParam().name);
        // Spells is a real folder and the rest are links to the fixture, so the broken file is the
        // only thing that differs and nothing is written into the fixture.
        std::filesystem::create_directories(root / "Spells");
        // The unit fixture's field, with these powers.
        for (const char* folder : {"Configs", "Effects", "Levels", "UI", "Units", "skeletons"})
            std::filesystem::create_directory_symlink(std::filesystem::path(UNIT_FIXTURES) / folder, root / folder);
        std::filesystem::create_symlink(std::filesystem::path(UNIT_FIXTURES) / "ShopData.json", root / "ShopData.json");
    }
    void TearDown() override {
        // The root is moved away first, so the resources do not point at a folder that is gone.
        // remove_all deletes the links themselves and leaves the fixture's files they lead to.
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        std::filesystem::remove_all(root);
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the field reads it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(root / "Spells" / name) << text; }

    std::filesystem::path root;
};

TEST_P(BadSpell, IsAnErrorNamingTheFileAndTheField) {
    Write("Power.json", GetParam().file);
    // A valid spell that already takes SPAWN_THOR. The case SameItemTwice needs it to clash with;
    // for the others it is simply a good neighbour.
    Write("Another.json", R"({"name": "Another", "class": "SpawnThor", "item": "SPAWN_THOR"})");
    try {
        // Building the field loads the spells, and the error must come from there. Another type of
        // exception is not caught and fails the test as well.
        UnitField field("Field", root.string());
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        // Both the folder and the field must be in the message, so that whoever wrote the file can
        // find the mistake from the text alone.
        EXPECT_NE(std::string(error.what()).find("Spells/"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().field), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSpell,
    testing::Values(
        BadSpellCase{"LootBox", R"({"class": "SpawnIlvane", "item": "BASIC_LOOT_BOX"})", "item"},
        BadSpellCase{"UnknownItem", R"({"class": "SpawnIlvane", "item": "DRAGON"})", "item"},
        BadSpellCase{"SameItemTwice", R"({"class": "SpawnThor", "item": "SPAWN_THOR"})", "item"},
        BadSpellCase{"NoLifetime", R"({"class": "SpawnIlvane", "item": "SPAWN_ILVANE", "cooldown": 0})", "cooldown"},
        BadSpellCase{"EndlessLifetime", R"({"class": "SpawnIlvane", "item": "SPAWN_ILVANE", "cooldown": 1e9})", "cooldown"},
        BadSpellCase{"RainEveryStepTwice", R"({"class": "ArrowVolley", "arrowSpawnChancePerFixedUpdate": 2})",
                     "arrowSpawnChancePerFixedUpdate"},
        BadSpellCase{"RageThatStopsTheSwing", R"({"class": "VorlashRage", "vorlashAttackSpeedIncrease": 0})",
                     "vorlashAttackSpeedIncrease"},
        BadSpellCase{"NegativeMend", R"({"class": "TurretPower", "healthIncrease": -5})", "healthIncrease"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
