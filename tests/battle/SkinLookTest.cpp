/*
 * These tests check that a skin's data turns into the right look and effects. The first groups
 * read small skin records from a fixture folder and test lookup, choice, ownership and content
 * errors; the later ones load the game's own content and place units in a battle. Skin choice,
 * purchases and upgrade levels are reached through static calls, so they are shared by the whole
 * test process and have to be put back after a test. Most battle tests follow one order: set
 * levels and skins, then build or place, then read the attachment names from the skeleton's slots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "../FreshSaves.h"
#include "BattleFixture.h"
#include "battle/MainStatue.h"
#include "battle/TemplateReader.h"
#include "battle/UnitSkin.h"
#include "campaign/core/CampaignData.h"
#include "economy/core/SkinData.h"
#include "platform/render/VectorShape.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/Archer.h"

namespace {

using Family = Kelvora::Skin::SkinableUnit;

// The small records here let lookup tests name exact attachments without depending on the game's
// real skins.
const std::string SKIN_FIXTURES = std::string(STATUEFALL_FIXTURES_DIR) + "/skins";

// A fresh player's record before and after each test: nothing chosen, nothing bought.
class SkinRecordTest : public testing::Test {
protected:
    // The record is cleared on both sides: before, so that leftovers of an earlier test cannot
    // decide the outcome, and after, so that a test that fails halfway leaves nothing behind.
    void SetUp() override { ClearRecord(); }
    void TearDown() override { ClearRecord(); }
    static void ClearRecord() { fresh_saves::Use(); }
};

// ---- the records of tests/fixtures/skins ----

class SkinDataTest : public SkinRecordTest {
protected:
    // An override replaces the base SetUp, so the base version is called explicitly; without it
    // the record would not be cleared before these tests.
    void SetUp() override {
        SkinRecordTest::SetUp();
        engine::Resources::SetRoot(SKIN_FIXTURES);
    }
};

struct AttachmentCase {
    const char* name;
    Family family;
    std::string skin, slot;
    int level;
    // Three outcomes are told apart: a name to show, an empty string when the slot can be dressed
    // but the skin lists nothing for it, and no value when the slot or the family takes no skins.
    std::optional<std::string> expected;
};

class GetAttachmentTest : public SkinDataTest, public testing::WithParamInterface<AttachmentCase> {};

// The lookup gets everything from its arguments, so these cases need neither a battle nor a chosen
// skin.
TEST_P(GetAttachmentTest, GivesTheSkinsEntryForTheLevel) {
    const AttachmentCase& c = GetParam();
    EXPECT_EQ(SkinData::GetAttachment(c.family, c.skin, c.slot, c.level), c.expected);
}

// Levels index a slot's list from 0, and a level past the end takes the last entry: bag level 7
// gives bag1. The list decides the name, not the level number, which is why minerGold at weapon
// level 2 gives pickaxe3. The lambda turns the first member into the test's name, so names must be
// unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Skins, GetAttachmentTest,
    testing::Values(AttachmentCase{"FirstLevel", Family::MINER, "minerPlain", "weapon", 0, "pickaxe0"},
                    AttachmentCase{"MiddleLevel", Family::MINER, "minerPlain", "weapon", 1, "pickaxe1"},
                    AttachmentCase{"BeyondTheListTakesTheLast", Family::MINER, "minerPlain", "bag", 7, "bag1"},
                    AttachmentCase{"OtherSkinOfTheFamily", Family::MINER, "minerGold", "weapon", 2, "pickaxe3"},
                    AttachmentCase{"SlotTheSkinLeavesAlone", Family::MINER, "minerGold", "bag", 1, ""},
                    AttachmentCase{"UnknownSkinFallsBackToTheDefault", Family::MINER, "minerRuby", "weapon", 1, ""},
                    AttachmentCase{"DefaultSkinListsNothing", Family::MINER, "Default", "bag", 0, ""},
                    AttachmentCase{"NotAnEquipmentSlot", Family::MINER, "minerPlain", "head", 0, std::nullopt},
                    AttachmentCase{"FamilyWithoutSkins", Family::GIANT, "minerPlain", "weapon", 0, std::nullopt}),
    [](const testing::TestParamInfo<AttachmentCase>& info) { return std::string(info.param.name); });

// Walks one miner through the whole choice: free skin by default, refusal of an unowned skin, then
// acceptance once it is owned.
TEST_F(SkinDataTest, TheFirstFreeSkinIsChosenAndCostlyOnesWaitForAPurchase) {
    const Kelvora::Skin& miner = SkinData::GetCurrentSkin(Family::MINER);
    EXPECT_EQ(miner.name, "minerPlain");
    // Asking for the current skin on a fresh record also stores the answer. The at() call throws
    // if no entry was written, so a getter that merely computed the name would fail here.
    EXPECT_EQ(SkinData::currentSkinForEachUnit.at(Family::MINER), "minerPlain") << "the choice is recorded";
    // SkinData::none is one shared object that stands for wearing no skin, so the tests compare
    // addresses and not names.
    EXPECT_EQ(&SkinData::GetCurrentSkin(Family::ARCHER), &SkinData::none) << "every archer skin costs gems";
    EXPECT_EQ(&UnitSkin::CurrentOf(UnitType::GIANT), &SkinData::none) << "giants have no skins";

    // A refused choice returns false and must leave the earlier choice in place, which the next
    // check confirms.
    EXPECT_FALSE(SkinData::SetSkin(Family::MINER, "minerGold", true)) << "not bought yet";
    EXPECT_EQ(SkinData::GetCurrentSkin(Family::MINER).name, "minerPlain");
    // Ownership is written straight into the list, without going through Purchase, so the test
    // covers just the link between owning a skin and being allowed to choose it.
    SkinData::purchasedSkins[Family::MINER].push_back("minerGold");
    ASSERT_TRUE(SkinData::SetSkin(Family::MINER, "minerGold", true));
    const Kelvora::Skin& gold = SkinData::GetCurrentSkin(Family::MINER);
    EXPECT_EQ(gold.name, "minerGold");
    EXPECT_TRUE(gold.hasBuildCostDecrease);
    EXPECT_EQ(gold.cost, 80);
    // The description's lines arrive as one string joined by a newline, in the order of the
    // record.
    EXPECT_EQ(gold.description, "Skin/minerGold/Line1\nSkin/minerGold/Line2");
    // The type comes out as the set's name in lower case without the family: minerGold gives gold.
    EXPECT_EQ(gold.GetType(), "gold");
    EXPECT_EQ(SkinData::none.GetType(), "default");
}

// ---- content errors ----

struct BadSkin {
    const char* name;
    const char* json;
    // The path to the offending value, with dots between nested fields and a zero-based index in
    // brackets for list entries, as in attachments.bag[0].
    const char* field;
};

class BadSkinTest : public testing::TestWithParam<BadSkin> {};

TEST_P(BadSkinTest, IsAContentErrorNamingTheField) {
    // Parsing stays outside the try block, so malformed JSON in a case fails the test and cannot
    // pass for the expected content error.
    const nlohmann::json json = nlohmann::json::parse(GetParam().json);
    Kelvora::Skin skin;
    try {
        skin.ReadContent(engine::ContentReader(json, "Skins/minerBad.json"));
        // Reached if nothing was thrown. FAIL also returns from the test, and without it a reader
        // that accepts bad content would pass unnoticed.
        FAIL() << "read without complaint";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.file(), "Skins/minerBad.json");
        EXPECT_EQ(error.field(), GetParam().field) << error.what();
    }
}

// Each record has a single mistake, so the reported field can be traced to one cause. The cases
// cover unknown names, a missing required field, a wrong value type (3 where a name is expected)
// and a value out of range (-1 as a cost).
INSTANTIATE_TEST_SUITE_P(
    Skins, BadSkinTest,
    testing::Values(BadSkin{"UnknownSlot", R"({"unit": "MINER", "attachments": {"shield": ["shield1"]}})",
                            "attachments.shield"},
                    BadSkin{"UnknownFamily", R"({"unit": "MINERS"})", "unit"},
                    BadSkin{"MissingFamily", R"({"cost": 5})", "unit"},
                    BadSkin{"UnknownPerk", R"({"unit": "MINER", "perks": ["hasWings"]})", "perks[0]"},
                    BadSkin{"UnknownField", R"({"unit": "MINER", "colour": "red"})", "colour"},
                    BadSkin{"AttachmentNotAName", R"({"unit": "MINER", "attachments": {"bag": [3]}})",
                            "attachments.bag[0]"},
                    BadSkin{"NegativeCost", R"({"unit": "MINER", "cost": -1})", "cost"}),
    [](const testing::TestParamInfo<BadSkin>& info) { return std::string(info.param.name); });

// Complements the single-record cases by going through the folder loader: the error must pass out
// of GetSkins, with the file given relative to the resource root.
TEST_F(SkinRecordTest, LoadingABrokenSkinFolderNamesTheFileAndTheField) {
    engine::Resources::SetRoot(SKIN_FIXTURES + "/Broken");
    try {
        SkinData::GetSkins(Family::MINER);
        FAIL() << "the typo went unnoticed";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.file(), "Skins/minerTypo.json");
        EXPECT_EQ(error.field(), "attachments.sheild");
    }
}

// ---- the game's content ----

// Every attachment a skin lists exists in the slot of its family's skeleton.
TEST_F(SkinRecordTest, EverySkinAttachmentIsDrawnByItsFamilysSkeleton) {
    // This test builds no BattleFixture, so the root and the unit kinds are set up by hand before
    // the first template is read.
    engine::Resources::SetRoot(CONTENT_ROOT);
    UnitKinds::Register();
    int checked = 0;
    for (const std::string& path : engine::Resources::List("Units")) {
        // The shared pointer owns the template, and the unit and skeleton pointers below point
        // into it, so it has to live for the whole pass of the loop.
        std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
        const Unit* unit = original->GetComponent<Unit>();
        auto* skeleton = original->GetComponentInChildren<engine::SkeletonAnimation>(true);
        const std::optional<Family> family = unit ? UnitSkin::FamilyOf(unit->type) : std::nullopt;
        // Templates that are not units, units whose type has no skin family and units without a
        // skeleton have nothing to compare, so they are passed over.
        if (!family || !skeleton) continue;
        const engine::SkeletonData& data = *skeleton->skeletonData();
        for (const Kelvora::Skin* skin : SkinData::GetSkins(*family))
            for (const Kelvora::Skin::SlotMapping& mapping : skin->GetAllSlotMappings())
                for (const std::string& attachment : mapping.attachments) {
                    const int slot = data.FindSlot(mapping.slotName);
                    // A negative index means not found. EXPECT is used so that one run lists every
                    // mismatch in the content and does not stop at the first.
                    EXPECT_GE(slot, 0) << path << " has no slot " << mapping.slotName;
                    EXPECT_GE(data.FindAttachmentKey(slot, attachment), 0)
                        << skin->name << ": " << path << " draws no " << attachment << " in " << mapping.slotName;
                    ++checked;
                }
    }
    // Guards against an empty pass: if the folder listing were empty or each template were
    // skipped, the loops would check nothing and still succeed.
    EXPECT_GT(checked, 20);
}

// ---- units wearing skins ----

class SkinnedUnitTest : public SkinRecordTest {
protected:
    void TearDown() override {
        // The levels set by these tests would otherwise carry over into the next test of the
        // process. This list must grow with any upgrade that a test of this class raises.
        for (const char* upgrade : {"miner_pickaxe", "miner_bag", "vorlash_sword", "vorlash_speed"})
            CampaignData::SetUpgradeLevel(upgrade, 0);
        SkinRecordTest::TearDown();
    }
    static std::string Shown(const Unit& unit, const char* slot) {
        const engine::Slot* found = unit.skeletonAnimation->skeleton().FindSlot(slot);
        // A missing slot and a slot with nothing in it both give an empty string, so a misspelt
        // slot shows up as a mismatch against the expected name and not as a crash.
        return found && found->GetAttachment() ? found->GetAttachment()->Name() : "";
    }

    // As a member, the battle is built before SetUp clears the record and before the test body
    // runs. The tests can still change levels and skins, because these count for units placed
    // afterwards.
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
};

// Each slot follows its own upgrade. The four levels all differ, so mixing up two upgrades would
// show a wrong number: pickaxe level 2 gives pickaxe2, while bag level 3 gives bag3.
TEST_F(SkinnedUnitTest, AFriendlyUnitShowsItsSkinsGearForTheUpgradeLevels) {
    CampaignData::SetUpgradeLevel("miner_pickaxe", 2);
    CampaignData::SetUpgradeLevel("miner_bag", 3);
    CampaignData::SetUpgradeLevel("vorlash_sword", 4);
    CampaignData::SetUpgradeLevel("vorlash_speed", 1);
    const Unit& miner = battle.Place(battle.Friendly(), UnitType::MINER, {0, -3});
    const Unit& sword = battle.Place(battle.Friendly(), UnitType::BERSERKER, {1, -3});
    // Stops the test here if no skin is worn, since the attachment checks below would then fail
    // for a reason that has nothing to do with levels.
    ASSERT_NE(&miner.GetCurrentSkin(), &SkinData::none) << "the free miner skin is worn";
    EXPECT_EQ(Shown(miner, "weapon"), "pickaxe2");
    EXPECT_EQ(Shown(miner, "bag"), "bag3");
    EXPECT_EQ(Shown(sword, "weapon"), "sword4");
    EXPECT_EQ(Shown(sword, "helm"), "helm1");
    EXPECT_EQ(Shown(miner, "helm"), "cap") << "slots the skin does not dress keep the skeleton's look";
}

TEST_F(SkinnedUnitTest, AFriendlyUnitWearsTheChoiceStoredInTheRecord) {
    CampaignData::SetUpgradeLevel("miner_pickaxe", 2);
    // Writes the stored form directly, as if an earlier session had saved it. It must happen
    // before the miner is placed. A stored "Default" is a real choice and is not replaced by the
    // free skin.
    Save::provider().SetString(SkinData::KEY, R"({"currentSkins": {"MINER": "Default"}})");
    const Unit& miner = battle.Place(battle.Friendly(), UnitType::MINER, {0, -3});
    EXPECT_EQ(&miner.GetCurrentSkin(), &SkinData::none) << "not the free miner skin a fresh record chooses";
    // The pickaxe level is 2, yet the look stays at pickaxe0, because the default skin lists no
    // attachments and so nothing replaces what the skeleton starts with.
    EXPECT_EQ(Shown(miner, "weapon"), "pickaxe0");
}

// Levels 2 and 3 are set so that a wrongly dressed miner would show pickaxe2 or bag3. The same two
// slots are then checked on a friendly miner that chose the default skin.
TEST_F(SkinnedUnitTest, EnemiesAndTheDefaultSkinKeepTheSkeletonsOwnLook) {
    CampaignData::SetUpgradeLevel("miner_pickaxe", 2);
    CampaignData::SetUpgradeLevel("miner_bag", 3);
    const Unit& enemy = battle.Place(battle.Enemy(), UnitType::MINER, {20, -3});
    EXPECT_EQ(&enemy.GetCurrentSkin(), &SkinData::none);
    EXPECT_EQ(Shown(enemy, "weapon"), "pickaxe0");
    EXPECT_EQ(Shown(enemy, "bag"), "bag0");

    ASSERT_TRUE(SkinData::SetSkin(Family::MINER, SkinData::none.name, true));
    const Unit& plain = battle.Place(battle.Friendly(), UnitType::MINER, {0, -3});
    EXPECT_EQ(Shown(plain, "weapon"), "pickaxe0");
    EXPECT_EQ(Shown(plain, "bag"), "bag0");
}

// ---- the game's skins ----

// The player owns and wears a skin, as after buying it in the shop.
void Wear(Family family, const std::string& name) {
    // The purchase has to come first, since SetSkin refuses a skin the player does not own. A
    // failed ASSERT in a helper leaves just the helper, so the calling test goes on and reports
    // its own failures too.
    ASSERT_TRUE(SkinData::Purchase(family, name, true)) << name;
    ASSERT_TRUE(SkinData::SetSkin(family, name, true)) << name;
}

struct PerkCase {
    const char* skin;
    Family family;
    UnitType type;
    // A pointer to one of the skin's bool members, so that a single test body can check a
    // different perk for each case.
    bool Kelvora::Skin::*perk;
};

class SkinPerkTest : public SkinRecordTest, public testing::WithParamInterface<PerkCase> {};

// Each family's bought skin reaches the battle: the player's unit wears it and its perk is on,
// while the enemy's unit of the same kind wears the default skin.
TEST_P(SkinPerkTest, ReachesThePlayersUnitsOnly) {
    const PerkCase& c = GetParam();
    // The order matters: the root must be set before Wear looks up the skin in the content, and
    // the skin is worn before the battle and its units exist.
    engine::Resources::SetRoot(CONTENT_ROOT);
    Wear(c.family, c.skin);
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    const Unit& mine = battle.Place(battle.Friendly(), c.type, {0, -3});
    const Unit& theirs = battle.Place(battle.Enemy(), c.type, {20, -3});
    EXPECT_EQ(mine.GetCurrentSkin().name, c.skin);
    // Applies the case's member pointer to the worn skin, which reads the one flag this case is
    // about.
    EXPECT_TRUE(mine.GetCurrentSkin().*c.perk);
    EXPECT_EQ(&theirs.GetCurrentSkin(), &SkinData::none);
}

using S = Kelvora::Skin;
// Five families with three skins each, golden, frost and jade. The family and the unit type often
// have different names, such as QUENRIK for the VALKYRIE, so each case states both. The skin's
// name doubles as the test's name.
INSTANTIATE_TEST_SUITE_P(
    Skins, SkinPerkTest,
    testing::Values(PerkCase{"minerGolden", Family::MINER, UnitType::MINER, &S::hasBuildCostDecrease},
                    PerkCase{"minerFrost", Family::MINER, UnitType::MINER, &S::hasIncreasedBuildSpeed},
                    PerkCase{"minerJade", Family::MINER, UnitType::MINER, &S::isResistantToPoison},
                    PerkCase{"vorlashGolden", Family::VORLASH, UnitType::BERSERKER, &S::hasLifeSteal},
                    PerkCase{"vorlashFrost", Family::VORLASH, UnitType::BERSERKER, &S::hasUserControlledFreeze},
                    PerkCase{"vorlashJade", Family::VORLASH, UnitType::BERSERKER, &S::hasBonusToZombie},
                    PerkCase{"archerGolden", Family::ARCHER, UnitType::ARCHER, &S::hasUserControlledSpeedAndAttackSpeed},
                    PerkCase{"archerFrost", Family::ARCHER, UnitType::ARCHER, &S::hasSlowWhenDamageEnemy},
                    PerkCase{"archerJade", Family::ARCHER, UnitType::ARCHER, &S::hasUserControlledExtraSpeed},
                    PerkCase{"quenrikGolden", Family::QUENRIK, UnitType::VALKYRIE, &S::hasDamageReflect},
                    PerkCase{"quenrikFrost", Family::QUENRIK, UnitType::VALKYRIE, &S::hasStunReduction},
                    PerkCase{"quenrikJade", Family::QUENRIK, UnitType::VALKYRIE, &S::hasUserControlledSplash},
                    PerkCase{"zendrithGolden", Family::ZENDRITH, UnitType::DRUID, &S::hasDoubleBuildCostDecrease},
                    PerkCase{"zendrithFrost", Family::ZENDRITH, UnitType::DRUID, &S::hasDoubleIncreasedBuildSpeed},
                    PerkCase{"zendrithJade", Family::ZENDRITH, UnitType::DRUID, &S::hasUserControlledBurn}),
    [](const testing::TestParamInfo<PerkCase>& info) { return std::string(info.param.skin); });

TEST_F(SkinRecordTest, EveryFamilyHasThreeSkinsBeyondTheDefaultWithAPriceAndEverySkinAPicture) {
    engine::Resources::SetRoot(CONTENT_ROOT);
    for (Family family : {Family::MINER, Family::VORLASH, Family::ARCHER, Family::QUENRIK, Family::CASTLE_ARCHER,
                          Family::GIANT, Family::ZENDRITH, Family::STATUE}) {
        int bought = 0;
        for (const Kelvora::Skin* skin : SkinData::GetSkins(family)) {
            // The null check comes first so that a missing icon is reported as a failure and not
            // dereferenced. It applies to default skins as well.
            EXPECT_TRUE(skin->icon && !skin->icon->primitives.empty()) << skin->name << " has a card picture";
            // Default skins are excused from having a price and a title, and they do not count
            // towards the three.
            if (skin->GetType() != "default") {
                EXPECT_GT(skin->cost, 0) << skin->name;
                EXPECT_FALSE(skin->title.empty()) << skin->name;
                ++bought;
            }
        }
        EXPECT_GE(bought, 3) << "family " << static_cast<int>(family);
    }
}

TEST_F(SkinRecordTest, ACheaperSkinLowersThePlayersPriceOnly) {
    engine::Resources::SetRoot(CONTENT_ROOT);
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    // This is the shared data for the unit type, not a placed miner, so the test shows that the
    // price follows the current skin without placing anything.
    const Unit& miner = *Unit::GetUnitData(UnitType::MINER);
    // Taken before the purchase as the reference. The test asks the same object again afterwards,
    // so a price remembered from this call would fail.
    const int full = miner.GetCost(true);
    Wear(Family::MINER, "minerGolden");
    // The skin takes off a tenth and the result is rounded to a whole number: a cost of 150 would
    // become 135.
    EXPECT_EQ(miner.GetCost(true), static_cast<int>(std::nearbyint(static_cast<float>(miner.cost) * 0.9f)));
    // Also makes sure the saving survives rounding: at a cost of 4, 3.6 would round back to 4.
    EXPECT_LT(miner.GetCost(true), full);
    EXPECT_EQ(miner.GetCost(false), full);
}

// All five kinds in one set put that set's sash on the player's statue.
TEST_F(SkinRecordTest, FiveKindsInOneSetShowThatSetsSash) {
    engine::Resources::SetRoot(CONTENT_ROOT);
    // Only the first entry spells out std::pair; the compiler takes the list's element type from
    // it, and the plain braces after it rely on that.
    for (auto [family, skin] : {std::pair{Family::MINER, "minerFrost"}, {Family::VORLASH, "vorlashFrost"},
                                {Family::ARCHER, "archerFrost"}, {Family::QUENRIK, "quenrikFrost"},
                                {Family::ZENDRITH, "zendrithFrost"}})
        Wear(family, skin);
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    // The battle holds its statue through a more general pointer, and the cast gives null if the
    // level uses another kind, hence the check before use.
    auto* statue = dynamic_cast<MainStatue*>(battle.game->friendlyStatue);
    ASSERT_NE(statue, nullptr);
    // Read straight after the battle is built, with no Start and no frame run, so the verdict must
    // already be made while the statue is being set up.
    EXPECT_TRUE(statue->isAllSameSkin);
    for (const MainStatue::SashSkin& sash : statue->sashSkins)
        EXPECT_EQ(sash.sprite->activeSelf(), sash.name == "frost") << sash.name;
}

// The families no unit type wears are dressed in battle too: the wall's archers and the giant.
TEST_F(SkinRecordTest, TheWallsArchersAndTheGiantWearTheirFamilysSkin) {
    engine::Resources::SetRoot(CONTENT_ROOT);
    // Set before the battle is built, because the wall's archers come with the level and are not
    // placed by the test.
    CampaignData::SetUpgradeLevel("castle_archer", 2);
    Wear(Family::CASTLE_ARCHER, "castleJade");
    Wear(Family::GIANT, "giantFrost");
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    const Unit& giant = battle.Place(battle.Friendly(), UnitType::GIANT, {0, -3});
    const Unit& theirs = battle.Place(battle.Enemy(), UnitType::GIANT, {20, -3});
    // The giant's attachment has no number, so its look depends on the set alone.
    EXPECT_EQ(giant.skeletonAnimation->skeleton().FindSlot("weapon")->GetAttachment()->Name(), "Frost/club");
    EXPECT_EQ(theirs.skeletonAnimation->skeleton().FindSlot("weapon")->GetAttachment()->Name(), "club");
    int onTheWall = 0;
    for (Archer* archer : battle.engine.world().FindObjectsOfType<Archer>()) {
        // The search returns every archer in the world, so ordinary ones and those that belong to
        // no team are left out.
        if (!archer->isCastleArcher || !archer->team) continue;
        const engine::Skeleton& skeleton = archer->skeletonAnimation->skeleton();
        const std::string bow = skeleton.FindSlot("weapon")->GetAttachment()->Name();
        if (archer->team->IsFriendly()) {
            // The number is the castle_archer level set above: level 2 gives bow2.
            EXPECT_EQ(bow, "Jade/CastleArcher/bow2");
            ++onTheWall;
        } else {
            // Searching backwards from position 0 can match just at the start, so this asks
            // whether the name begins with "Jade/".
            EXPECT_EQ(bow.rfind("Jade/", 0), std::string::npos) << "the enemy's wall keeps its own look";
        }
    }
    // Put back in the test body, as this fixture's TearDown has no upgrade reset of its own.
    CampaignData::SetUpgradeLevel("castle_archer", 0);
    EXPECT_GT(onTheWall, 0) << "the battle has archers on the player's wall";
}

// ---- menu previews ----

struct PreviewCase {
    const char* name;
    UnitType type;
    // Archers on the wall have the same unit type as ordinary ones but a different skin family, so
    // the type alone cannot select the case.
    bool onTheWall;
    std::string skin;
    // Handed to the preview directly; the player's own upgrade levels are not set in these cases.
    int level;
    std::vector<std::pair<std::string, std::string>> shown;  // slot, attachment
};

class SkinPreviewTest : public SkinRecordTest, public testing::WithParamInterface<PreviewCase> {
protected:
    static std::string Shown(const Unit& unit, const std::string& slot) {
        const engine::Slot* found = unit.skeletonAnimation->skeleton().FindSlot(slot);
        return found && found->GetAttachment() ? found->GetAttachment()->Name() : "";
    }
};

TEST_P(SkinPreviewTest, DressesTheFigureAtTheGivenLevel) {
    const PreviewCase& c = GetParam();
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    // An enemy unit starts in the skeleton's own look whatever the player wears, so anything
    // different seen later comes from the preview call.
    Unit& unit = battle.Place(battle.Enemy(), c.type, {20, -3});
    // The cast is valid because just the ARCHER case sets the flag. It must run before the family
    // is asked for, or castleGolden would be looked up among the ordinary archer's skins.
    if (c.onTheWall) static_cast<Archer&>(unit).TurnToCastleArcher();
    const std::optional<Family> family = unit.SkinFamily();
    ASSERT_TRUE(family);
    const Kelvora::Skin& skin = SkinData::GetSkinFromName(SkinData::GetSkins(*family), c.skin);
    // The skin is neither bought nor chosen here: a preview dresses the figure from its arguments
    // alone.
    unit.SetSlotsForSkinSelect(unit.skeletonAnimation->skeleton(), skin, c.level);
    for (const auto& [slot, attachment] : c.shown) EXPECT_EQ(Shown(unit, slot), attachment) << slot;
}

// Level 10 lies beyond both of the sword's lists, which end at different lengths, so the weapon
// stops at sword4 and the helm at helm3. The spear unit's shield sits in the slot called Arrow1.
// The default skin ignores its level and keeps pickaxe0 and bag0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SkinPreviewTest,
    testing::Values(
        PreviewCase{"Miner", UnitType::MINER, false, "minerGolden", 2, {{"weapon", "Golden/pickaxe2"}, {"bag", "Golden/bag2"}}},
        PreviewCase{"SwordAtTheCardsLevel", UnitType::BERSERKER, false, "vorlashFrost", 10,
                    {{"weapon", "Frost/sword4"}, {"helm", "Frost/helm3"}}},
        PreviewCase{"Archer", UnitType::ARCHER, false, "archerJade", 1, {{"weapon", "Jade/bow1"}, {"Quiver1", "Jade/quiver1"}}},
        PreviewCase{"CastleArcher", UnitType::ARCHER, true, "castleGolden", 3,
                    {{"weapon", "Golden/CastleArcher/bow3"}, {"Quiver1", "Golden/CastleArcher/quiver3"}}},
        PreviewCase{"Spear", UnitType::VALKYRIE, false, "quenrikGolden", 0,
                    {{"weapon", "Golden/spear0"}, {"helm", "Golden/helm0"}, {"Arrow1", "Golden/shield0"}}},
        PreviewCase{"Caster", UnitType::DRUID, false, "zendrithFrost", 3, {{"helm", "Frost/hat3"}, {"weapon", "Frost/staff3"}}},
        PreviewCase{"Giant", UnitType::GIANT, false, "giantJade", 4, {{"weapon", "Jade/club"}}},
        PreviewCase{"TheDefaultSkinKeepsTheSkeletonsLook", UnitType::MINER, false, "Default", 3,
                    {{"weapon", "pickaxe0"}, {"bag", "bag0"}}}),
    [](const testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

// Both families have a weapon slot, so without a family check the miner would end up holding a
// bow.
TEST_F(SkinRecordTest, ASkinOfAnotherFamilyLeavesThePreviewAlone) {
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    Unit& miner = battle.Place(battle.Enemy(), UnitType::MINER, {20, -3});
    const Kelvora::Skin& archer = SkinData::GetSkinFromName(SkinData::GetSkins(Family::ARCHER), "archerGolden");
    miner.SetSlotsForSkinSelect(miner.skeletonAnimation->skeleton(), archer, 2);
    const engine::Slot* weapon = miner.skeletonAnimation->skeleton().FindSlot("weapon");
    EXPECT_EQ(weapon->GetAttachment()->Name(), "pickaxe0");
}

TEST_F(SkinRecordTest, AStatueSkinPreviewsAsItsSetsSash) {
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    auto* statue = dynamic_cast<MainStatue*>(battle.game->friendlyStatue);
    ASSERT_NE(statue, nullptr);
    const Kelvora::Skin& jade = SkinData::GetSkinFromName(SkinData::GetSkins(Family::STATUE), "statueJade");
    // Confirms that the lookup found the requested skin before the sashes are judged by it.
    ASSERT_EQ(jade.name, "statueJade");
    statue->SetSlotsForSkinSelect(statue->skeletonAnimation->skeleton(), jade, 10);
    int shown = 0;
    for (const MainStatue::SashSkin& sash : statue->sashSkins) {
        EXPECT_EQ(sash.sprite->activeSelf(), sash.name == "jade") << sash.name;
        // Adds 1 for each active sash. The count matters because the loop alone would also pass if
        // the list were empty or had no jade entry.
        shown += sash.sprite->activeSelf();
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace
