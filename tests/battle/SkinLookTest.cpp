#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "../FreshSaves.h"
#include "BattleFixture.h"
#include "battle/TemplateReader.h"
#include "battle/UnitSkin.h"
#include "campaign/core/CampaignData.h"
#include "economy/core/SkinData.h"
#include "platform/scene/SkeletonAnimation.h"

namespace {

using Family = Kelvora::Skin::SkinableUnit;

const std::string SKIN_FIXTURES = std::string(STATUEFALL_FIXTURES_DIR) + "/skins";

// A fresh player's record before and after each test: nothing chosen, nothing bought.
class SkinRecordTest : public testing::Test {
protected:
    void SetUp() override { ClearRecord(); }
    void TearDown() override { ClearRecord(); }
    static void ClearRecord() { fresh_saves::Use(); }
};

// ---- the records of tests/fixtures/skins ----

class SkinDataTest : public SkinRecordTest {
protected:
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
    std::optional<std::string> expected;
};

class GetAttachmentTest : public SkinDataTest, public testing::WithParamInterface<AttachmentCase> {};

TEST_P(GetAttachmentTest, GivesTheSkinsEntryForTheLevel) {
    const AttachmentCase& c = GetParam();
    EXPECT_EQ(SkinData::GetAttachment(c.family, c.skin, c.slot, c.level), c.expected);
}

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

TEST_F(SkinDataTest, TheFirstFreeSkinIsChosenAndCostlyOnesWaitForAPurchase) {
    const Kelvora::Skin& miner = SkinData::GetCurrentSkin(Family::MINER);
    EXPECT_EQ(miner.name, "minerPlain");
    EXPECT_EQ(SkinData::currentSkinForEachUnit.at(Family::MINER), "minerPlain") << "the choice is recorded";
    EXPECT_EQ(&SkinData::GetCurrentSkin(Family::ARCHER), &SkinData::none) << "every archer skin costs gems";
    EXPECT_EQ(&UnitSkin::CurrentOf(UnitType::GIANT), &SkinData::none) << "giants have no skins";

    EXPECT_FALSE(SkinData::SetSkin(Family::MINER, "minerGold", true)) << "not bought yet";
    EXPECT_EQ(SkinData::GetCurrentSkin(Family::MINER).name, "minerPlain");
    SkinData::purchasedSkins[Family::MINER].push_back("minerGold");
    ASSERT_TRUE(SkinData::SetSkin(Family::MINER, "minerGold", true));
    const Kelvora::Skin& gold = SkinData::GetCurrentSkin(Family::MINER);
    EXPECT_EQ(gold.name, "minerGold");
    EXPECT_TRUE(gold.hasBuildCostDecrease);
    EXPECT_EQ(gold.cost, 80);
    EXPECT_EQ(gold.description, "Skin/minerGold/Line1\nSkin/minerGold/Line2");
    EXPECT_EQ(gold.GetType(), "gold");
    EXPECT_EQ(SkinData::none.GetType(), "default");
}

// ---- content errors ----

struct BadSkin {
    const char* name;
    const char* json;
    const char* field;
};

class BadSkinTest : public testing::TestWithParam<BadSkin> {};

TEST_P(BadSkinTest, IsAContentErrorNamingTheField) {
    const nlohmann::json json = nlohmann::json::parse(GetParam().json);
    Kelvora::Skin skin;
    try {
        skin.ReadContent(engine::ContentReader(json, "Skins/minerBad.json"));
        FAIL() << "read without complaint";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.file(), "Skins/minerBad.json");
        EXPECT_EQ(error.field(), GetParam().field) << error.what();
    }
}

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
    engine::Resources::SetRoot(CONTENT_ROOT);
    UnitKinds::Register();
    int checked = 0;
    for (const std::string& path : engine::Resources::List("Units")) {
        std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
        const Unit* unit = original->GetComponent<Unit>();
        auto* skeleton = original->GetComponentInChildren<engine::SkeletonAnimation>(true);
        const std::optional<Family> family = unit ? UnitSkin::FamilyOf(unit->type) : std::nullopt;
        if (!family || !skeleton) continue;
        const engine::SkeletonData& data = *skeleton->skeletonData();
        for (const Kelvora::Skin* skin : SkinData::GetSkins(*family))
            for (const Kelvora::Skin::SlotMapping& mapping : skin->GetAllSlotMappings())
                for (const std::string& attachment : mapping.attachments) {
                    const int slot = data.FindSlot(mapping.slotName);
                    EXPECT_GE(slot, 0) << path << " has no slot " << mapping.slotName;
                    EXPECT_GE(data.FindAttachmentKey(slot, attachment), 0)
                        << skin->name << ": " << path << " draws no " << attachment << " in " << mapping.slotName;
                    ++checked;
                }
    }
    EXPECT_GT(checked, 20);
}

// ---- units wearing skins ----

class SkinnedUnitTest : public SkinRecordTest {
protected:
    void TearDown() override {
        for (const char* upgrade : {"miner_pickaxe", "miner_bag", "vorlash_sword", "vorlash_speed"})
            CampaignData::SetUpgradeLevel(upgrade, 0);
        SkinRecordTest::TearDown();
    }
    static std::string Shown(const Unit& unit, const char* slot) {
        const engine::Slot* found = unit.skeletonAnimation->skeleton().FindSlot(slot);
        return found && found->GetAttachment() ? found->GetAttachment()->Name() : "";
    }

    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
};

TEST_F(SkinnedUnitTest, AFriendlyUnitShowsItsSkinsGearForTheUpgradeLevels) {
    CampaignData::SetUpgradeLevel("miner_pickaxe", 2);
    CampaignData::SetUpgradeLevel("miner_bag", 3);
    CampaignData::SetUpgradeLevel("vorlash_sword", 4);
    CampaignData::SetUpgradeLevel("vorlash_speed", 1);
    const Unit& miner = battle.Place(battle.Friendly(), UnitType::MINER, {0, -3});
    const Unit& sword = battle.Place(battle.Friendly(), UnitType::BERSERKER, {1, -3});
    ASSERT_NE(&miner.GetCurrentSkin(), &SkinData::none) << "the free miner skin is worn";
    EXPECT_EQ(Shown(miner, "weapon"), "pickaxe2");
    EXPECT_EQ(Shown(miner, "bag"), "bag3");
    EXPECT_EQ(Shown(sword, "weapon"), "sword4");
    EXPECT_EQ(Shown(sword, "helm"), "helm1");
    EXPECT_EQ(Shown(miner, "helm"), "cap") << "slots the skin does not dress keep the skeleton's look";
}

TEST_F(SkinnedUnitTest, AFriendlyUnitWearsTheChoiceStoredInTheRecord) {
    CampaignData::SetUpgradeLevel("miner_pickaxe", 2);
    Save::provider().SetString(SkinData::KEY, R"({"currentSkins": {"MINER": "Default"}})");
    const Unit& miner = battle.Place(battle.Friendly(), UnitType::MINER, {0, -3});
    EXPECT_EQ(&miner.GetCurrentSkin(), &SkinData::none) << "not the free miner skin a fresh record chooses";
    EXPECT_EQ(Shown(miner, "weapon"), "pickaxe0");
}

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

}  // namespace
