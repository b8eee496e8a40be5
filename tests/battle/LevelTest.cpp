/*
 * Checks how a level is read from its content file and how broken content is reported. Valid
 * levels are loaded through LevelFactory and their fields, shared scenery and subclasses
 * inspected. The error suites load one faulty file each and look for a fragment of the
 * ContentError's message, so that the file or field at fault is named. Resources::SetRoot chooses
 * the folder in which names are looked up, so a test that loads by name must set it first.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "battle/LevelFactory.h"
#include "battle/TemplateReader.h"
#include "platform/ContentError.h"
#include "platform/scene/SkeletonAnimation.h"

namespace {

// A scripted level as a later subclass would be: registered by class name, own fields.
class ScriptedTestLevel : public engine::ComponentOf<ScriptedTestLevel, Level> {
public:
    int waves = 0;
    // The base class reads first, so the fields common to all levels are filled as well; the test
    // below checks levelType and the teams next to waves.
    void ReadContent(const engine::ContentReader& reader) override {
        Level::ReadContent(reader);
        waves = reader.Int("waves", 0);
    }
    GAME_TYPE GetGameType() const override { return GAME_TYPE::SIEGE; }
};

TEST(Level, BuildTargetsComeFromTheLevelOrTheDefaults) {
    BattleFixture battle("Plain");
    Team& enemy = battle.Enemy();
    // The fixture level gives no targets, so these are the defaults: 5 miners, 3 giants, and 0 for
    // kinds that an AI is not meant to build.
    EXPECT_EQ(Level::GetTeamAiBuildTargetForUnit(enemy, UnitType::MINER), 5);
    EXPECT_EQ(Level::GetTeamAiBuildTargetForUnit(enemy, UnitType::GIANT), 3);
    EXPECT_EQ(Level::GetTeamAiBuildTargetForUnit(enemy, UnitType::STATUE), 0);
    EXPECT_EQ(Level::GetTeamAiBuildTargetForUnit(enemy, UnitType::MINION), 0);
    // An entry of 0 is a real answer and does not mean "not set": neither the default 5 nor the
    // later entry 9 may take its place.
    enemy.teamVariables->buildTargets = {{UnitType::MINER, 0}, {UnitType::MINER, 9}};
    EXPECT_EQ(Level::GetTeamAiBuildTargetForUnit(enemy, UnitType::MINER), 0) << "the first entry wins, even 0";
}

TEST(Level, GiantsAndHealersDoNotCheerAndOnlyWinnersDo) {
    BattleFixture battle("Plain");
    Unit& sword = battle.Place(battle.Friendly(), UnitType::BERSERKER, {10, -3.5f});
    Unit& giant = battle.Place(battle.Friendly(), UnitType::GIANT, {10, -3.5f});
    Unit& loser = battle.Place(battle.Enemy(), UnitType::BERSERKER, {30, -3.5f});
    EXPECT_FALSE(battle.CurrentLevel().ShouldUnitCheer(sword)) << "no winner yet";
    battle.game->Win();
    EXPECT_TRUE(battle.CurrentLevel().ShouldUnitCheer(sword));
    EXPECT_FALSE(battle.CurrentLevel().ShouldUnitCheer(giant));
    EXPECT_FALSE(battle.CurrentLevel().ShouldUnitCheer(loser));
    // Changing the type of a unit that has just cheered shows that the kind alone decides, since
    // its side and the outcome stay the same.
    sword.type = UnitType::ILVANE;
    EXPECT_FALSE(battle.CurrentLevel().ShouldUnitCheer(sword));
    EXPECT_FALSE(battle.CurrentLevel().ShouldRunHome(loser)) << "only on defence levels";
}

TEST(Level, ContentPicksTheSubclassByClassName) {
    // Ties the class name to a function that adds the matching component to the level's object and
    // returns it as a Level.
    LevelFactory::Register("ScriptedTestLevel", [](engine::GameObject& object) -> Level& {
        return object.AddComponent<ScriptedTestLevel>();
    });
    // The root comes before the reading, because the inline level refers to "Units/Statue", which
    // is looked up beneath it.
    engine::Resources::SetRoot(FIXTURE_ROOT);
    const nlohmann::json json = nlohmann::json::parse(R"({
        "class": "ScriptedTestLevel", "waves": 4, "levelType": "ARENA",
        "friendlyTeam": {"statue": "Units/Statue", "startingUnits": ["MINER", "BERSERKER"]},
        "enemyTeam": {"buildTargets": [{"unitType": "GIANT", "numberOfUnit": 2}]}})");
    const engine::ContentReader reader(json, "inline.json");
    // The subclass is built and read directly here, without the factory, so its own field and the
    // inherited ones can be checked on one object.
    ScriptedTestLevel level;
    level.ReadContent(reader);
    EXPECT_EQ(level.waves, 4);
    EXPECT_EQ(level.levelType, Level::LEVEL_TYPE::ARENA);
    EXPECT_EQ(level.friendlyTeam.startingUnits, (std::vector<UnitType>{UnitType::MINER, UnitType::BERSERKER}));
    ASSERT_EQ(level.enemyTeam.buildTargets.size(), 1u);
    EXPECT_EQ(level.enemyTeam.buildTargets[0].numberOfUnit, 2);
    // The enemy team names no statue, and that alone is no error while reading: the pointer just
    // stays null.
    EXPECT_EQ(level.enemyTeam.statue, nullptr);

    // The factory is asked for a level that names no subclass. The result must be an ordinary
    // Level, even though a subclass has been registered.
    std::unique_ptr<engine::GameObject> plain = LevelFactory::Load("Plain");
    EXPECT_EQ(plain->tag, "Level");
    EXPECT_NE(plain->GetComponent<Level>(), nullptr);
    EXPECT_EQ(plain->GetComponent<ScriptedTestLevel>(), nullptr);
}

// Needs an object that carries a Level component; the result is a plain dereference and lives only
// as long as the object.
const Level& LevelOf(const engine::GameObject& object) { return *object.GetComponent<Level>(); }

TEST(Level, LevelsNamingOneSceneryShareItsLayersAndMayDrawTheirOwn) {
    engine::Resources::SetRoot(FIXTURE_ROOT);
    const std::unique_ptr<engine::GameObject> named = LevelFactory::Load("NamedScenery");
    const std::unique_ptr<engine::GameObject> ownSky = LevelFactory::Load("OwnSky");
    const Level& plain = LevelOf(*named);
    const Level& night = LevelOf(*ownSky);
    ASSERT_NE(plain.foregroundTemplate, nullptr);
    ASSERT_NE(plain.middlegroundTemplate, nullptr);
    ASSERT_NE(plain.backgroundTemplate, nullptr);
    EXPECT_EQ(plain.backgroundTemplate->name, "Sky");
    // These checks compare pointers. Equal ones mean that both levels hold the very same template,
    // so changing it through one level would change the other.
    EXPECT_EQ(night.foregroundTemplate, plain.foregroundTemplate) << "the scenery is read once";
    EXPECT_EQ(night.middlegroundTemplate, plain.middlegroundTemplate);
    ASSERT_NE(night.backgroundTemplate, nullptr);
    EXPECT_EQ(night.backgroundTemplate->name, "Night") << "the level's own layer replaces the scenery's";

    // Setting the root again, even to the same folder, drops the remembered scenery. The first
    // level is still alive, so its template can be compared with the fresh one.
    engine::Resources::SetRoot(FIXTURE_ROOT);
    const std::unique_ptr<engine::GameObject> again = LevelFactory::Load("NamedScenery");
    EXPECT_NE(LevelOf(*again).foregroundTemplate, plain.foregroundTemplate) << "a new content root reads it afresh";
}

// A faulty file and the part of the message it must cause. The path is relative to the Broken
// folder; for a level it leaves out "Levels/", which the factory adds.
struct BrokenCase {
    const char* path;
    // Chooses the loader: true goes through LevelFactory, false reads the file as a unit template.
    bool isLevel;
    const char* fragment;
};

class BrokenContent : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsAnErrorNamingTheFileAndTheField) {
    engine::Resources::SetRoot(FIXTURE_ROOT + "/Broken");
    try {
        // The loaded object is thrown away at once, since only the exception matters.
        if (GetParam().isLevel) LevelFactory::Load(GetParam().path);
        else TemplateReader::Load(GetParam().path);
        // Reached only when the load went through. FAIL() records the failure and returns; it does
        // not land in the catch block below.
        FAIL() << "no error for " << GetParam().path;
    } catch (const engine::ContentError& error) {
        // Only a fragment has to match, so the rest of the wording may change. The full message is
        // printed on a mismatch.
        EXPECT_NE(std::string(error.what()).find(GetParam().fragment), std::string::npos) << error.what();
    }
}

// The cases cover unknown names, missing resources, values of the wrong kind and numbers out of
// range. Indices in a field path count from 0, so startingUnits[1] is the second unit. A fault
// inside a scenery is reported under the scenery's own file, not under the level that names it.
// Misspellings such as "Tuen" and "Meadw" are quoted from the content and must stay as they are.
// The paths go through CaseName because gtest does not accept a slash in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContent,
    testing::Values(BrokenCase{"UnknownClass", true, "Levels/UnknownClass.json: class: unknown level class"},
                    BrokenCase{"BadUnitType", true, "friendlyTeam.startingUnits[1]: unknown unit type \"KNIGHT\""},
                    BrokenCase{"MissingStatue", true, "friendlyTeam.statue: no such resource"},
                    BrokenCase{"NoEnemyStatue", true,
                               "Levels/NoEnemyStatue.json: enemyTeam.statue: this level type is won by destroying"},
                    BrokenCase{"StatueWithoutHealth", true,
                               "Levels/StatueWithoutHealth.json: friendlyTeam.statueHealth: the friendly statue needs"},
                    BrokenCase{"NoSuchLevel", true, "Levels/NoSuchLevel.json"},
                    BrokenCase{"UnknownScenery", true, "Levels/UnknownScenery.json: scenery: no scenery \"Scenery/Meadw\""},
                    BrokenCase{"SceneryOutsideItsFolder", true,
                               "Levels/SceneryOutsideItsFolder.json: scenery: no scenery \"Units/Statue\""},
                    BrokenCase{"SceneryNotAName", true, "Levels/SceneryNotAName.json: scenery: expected a string"},
                    BrokenCase{"MisspeltSceneryLayer", true, "Scenery/Misspelt.json: forgroundTemplate: unknown field"},
                    BrokenCase{"SceneryLayerNotAnObject", true,
                               "Scenery/LayerNotAnObject.json: middlegroundTemplate: expected an object"},
                    BrokenCase{"UnknownVolumeProfile", true,
                               "volumeProfile: unknown value \"Sepia\" (expected one of: Default)"},
                    BrokenCase{"MissingMusic", true, "Levels/MissingMusic.json: backgroundMusic: no sound \"Tuen\""},
                    BrokenCase{"NegativeBuildTarget", true,
                               "enemyTeam.buildTargets[0].numberOfUnit: must be between 0 and 1000"},
                    BrokenCase{"NegativeGold", true, "friendlyTeam.startingGold: must be between 0 and"},
                    BrokenCase{"NegativeSpawnTime", true, "enemyTeam.spawnGroups[0].time: must be between 0 and"},
                    BrokenCase{"NegativeDamage", true, "enemyTeam.customUnits[0].damageMultiplier: must be between 0 and"},
                    BrokenCase{"FarScenery", true,
                               "Scenery/FarShape.json: backgroundTemplate.sprite.shapes[0].center: must be between -10000"},
                    BrokenCase{"Units/BadSkeleton", false, "Units/BadSkeleton.json: skeleton.skeleton: no skeleton"},
                    BrokenCase{"Units/BadCollider", false, "colliders[0].shape: unknown collider shape"},
                    BrokenCase{"Units/HugeLifetime", false,
                               "Units/HugeLifetime.json: lifeTime: must be between 0.01 and 600"},
                    BrokenCase{"Units/TinyPoisonPeriod", false,
                               "Units/TinyPoisonPeriod.json: poisonTimePeriod: must be between 0.01 and 600"},
                    BrokenCase{"Units/ManyColliders", false, "Units/ManyColliders.json: colliders: at most 16"},
                    BrokenCase{"Units/ManyChildren", false, "Units/ManyChildren.json: children: at most 64"},
                    BrokenCase{"Units/ManyObjects", false, "Units/ManyObjects.json: children[15]: a template holds at most 256 objects"},
                    BrokenCase{"Units/HugeOffset", false,
                               "Units/HugeOffset.json: colliders[0].offset: must be between -100 and 100"},
                    BrokenCase{"Units/FarPosition", false,
                               "Units/FarPosition.json: children[0].position: must be between -1000 and 1000"},
                    BrokenCase{"Units/HugeMass", false, "Units/HugeMass.json: body.mass: must be between 0 and 100000"}),
    [](const auto& info) { return casenames::CaseName(info.param.path); });

// The attachment names of a level's custom units are checked against the skeleton of the unit
// they dress, so a misspelt one is an error instead of the template's look.
struct AttachmentCase {
    const char* level;
    const char* fragment;  // "" when the level loads
};

class CustomUnitAttachments : public testing::TestWithParam<AttachmentCase> {};

TEST_P(CustomUnitAttachments, AreThoseOfTheUnitsSkeleton) {
    UnitKinds::Register();
    // These levels have a content folder of their own, apart from the Broken one, because one of
    // them has to load.
    engine::Resources::SetRoot(std::string(STATUEFALL_FIXTURES_DIR) + "/attachments");
    // Held as a std::string so that the checks compare text; two const char pointers would be
    // compared by address.
    const std::string fragment = GetParam().fragment;
    try {
        const std::unique_ptr<engine::GameObject> level = LevelFactory::Load(GetParam().level);
        // Getting this far means that the level loaded, which is right only for a case without a
        // fragment.
        EXPECT_EQ(fragment, "") << "no error for " << GetParam().level;
        // The accepted name must also arrive in the custom unit, so passing the check and then
        // losing the value would be noticed.
        EXPECT_EQ(LevelOf(*level).enemyTeam.customUnits.at(0).slot_helm, "helm");
    } catch (const engine::ContentError& error) {
        // Catches an error from a level that should have loaded. The search below could not, since
        // an empty fragment is found in any message.
        EXPECT_NE(fragment, "") << error.what();
        EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
    }
}

// One case loads, and the others fail for different reasons: a name the skeleton lacks, a name
// that is not in the slot where it is used, a slot that the skeleton does not have, and a unit
// kind without a skeleton. The messages name the unit kind and the slot, because the same name may
// be right for another of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomUnitAttachments,
    testing::Values(AttachmentCase{"Known", ""},
                    AttachmentCase{"UnknownHelm", "Levels/UnknownHelm.json: enemyTeam.customUnits[0].slot_helm: the ARCHER "
                                                  "skeleton has no attachment \"crown\" in its slot \"helm\""},
                    AttachmentCase{"AttachmentOfAnotherSlot",
                                   "enemyTeam.customUnits[1].slot_weapon: the BERSERKER skeleton has no attachment "
                                   "\"shield\" in its slot \"weapon\""},
                    AttachmentCase{"NoQuiverSlot",
                                   "customUnits[0].slot_quiver: the ARCHER skeleton has no slot \"Quiver1\""},
                    AttachmentCase{"NoSuchUnit", "customUnits[0].slot_helm: no THOR with a skeleton in Units/"}),
    [](const auto& info) { return casenames::CaseName(info.param.level); });

}  // namespace

// A unit kind's skeleton is parsed when a battle first needs it, so a misspelt skin or
// animation in its template is found then, with the same error naming the file and the field.
struct LateSkeletonCase {
    const char* path;
    const char* fragment;
};

class LateSkeletonNames : public testing::TestWithParam<LateSkeletonCase> {};

TEST_P(LateSkeletonNames, AreAnErrorNamingTheFileAndTheFieldWhenFirstNeeded) {
    engine::Resources::SetRoot(FIXTURE_ROOT + "/Broken");
    engine::Engine engine;
    // This load stands outside the try block on purpose: the template itself must read without
    // complaint, and an error thrown here would fail the test instead of passing for the late one.
    const std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(GetParam().path);
    // The skeleton is asked for through a copy in a world, so the error must still name the
    // template's file after cloning.
    engine::GameObject& copy = engine.world().Instantiate(*original, nullptr);
    auto* figure = copy.GetComponentInChildren<engine::SkeletonAnimation>(true);
    // Stops the test before the pointer is used in case the template has no figure.
    ASSERT_NE(figure, nullptr);
    try {
        // The first request for the data does the parsing, and the names are checked then. The
        // result is not needed.
        figure->skeletonData();
        FAIL() << "no error for " << GetParam().path;
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().fragment), std::string::npos) << error.what();
    }
}

// The quoted names are misspelt in the content files themselves, so correcting them here would
// break the match. One case covers the skin and the other the animation, each with its own field
// in the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, LateSkeletonNames,
    testing::Values(LateSkeletonCase{"Units/MisspeltSkin",
                                     "Units/MisspeltSkin.json: skeleton.skin: the skeleton has no skin \"defualt\""},
                    LateSkeletonCase{"Units/MisspeltAnimation",
                                     "Units/MisspeltAnimation.json: skeleton.animation: the skeleton has no animation \"Stnad\""}),
    [](const auto& info) { return casenames::CaseName(info.param.path); });
