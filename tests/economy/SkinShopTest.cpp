// The skin page as a player uses it: the family tiles, the cards cheapest first, buying with
// gems, equipping, the refusal over a running battle, and the picker over the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../FreshSaves.h"
#include "../battle/BattleFixture.h"
#include "app/core/SoundManager.h"
#include "battle/UnitSkin.h"
#include "units/Archer.h"
#include "economy/SelectSkinCard.h"
#include "economy/SelectSkinMenu.h"
#include "economy/SelectedSkinPanel.h"
#include "economy/SkinCard.h"
#include "economy/SkinDescriptionBox.h"
#include "economy/SkinPickerScript.h"
#include "economy/SkinShop.h"
#include "economy/UnitSkinDisplay.h"
#include "economy/core/ShopData.h"
#include "economy/core/SkinData.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Resources.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"

namespace {

namespace fs = std::filesystem;
using Family = Kelvora::Skin::SkinableUnit;
using Kelvora::Skin;

// The game's content with a folder of skins of the test's own.
class SkinContent {
public:
    // The content sits one level below the emptied folder, which is why the destructor removes the
    // parent of root.
    explicit SkinContent(const std::string& name) : root(fresh_saves::EmptyFolder(name) / "content") {
        // Skins is a real folder while everything else is linked to the game's content, so the
        // skins a test adds are the only ones found.
        fs::create_directories(root / "Skins");
        for (const char* shared : {"UI", "Units", "Configs", "skeletons", "localization", "ShopData.json"})
            fs::create_symlink(fs::path(STATUEFALL_CONTENT_DIR) / shared, root / shared);
    }
    // remove_all deletes symbolic links without following them, so the game's own content stays
    // untouched.
    ~SkinContent() { fs::remove_all(root.parent_path()); }
    // The file name without its extension becomes the skin's name. The temporary stream closes at
    // the end of the statement, so the record is on disk before anything loads it.
    void Add(const std::string& skin, const std::string& record) { std::ofstream(root / "Skins" / (skin + ".json")) << record; }

    fs::path root;
};

// Opens the skin page in an engine of its own for each test. The saves, the localization and the
// resource root are global, so SetUp resets them, and TearDown also undoes a content folder that a
// test set as root.
class SkinShopTest : public testing::Test {
protected:
    void SetUp() override {
        fresh_saves::Use();
        UnitKinds::Register();
        engine::Localization::Reset();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    }
    void TearDown() override {
        fresh_saves::Use();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    }

    // The page alone, in a scene of the given name.
    SkinShop& Open(const std::string& scene = SkinShop::SCENE_NAME) {
        // The scene's name matters to the page: under SelectedSkinPanel::BATTLE_SCENE it behaves
        // as it does over a running battle.
        game.scenes().Register(scene, SkinShop::Build);
        game.scenes().LoadAsync(scene);
        // Loading is asynchronous, so frames have to run before the scene is active and the page
        // can be found.
        game.RunFrames(3);
        EXPECT_EQ(game.scenes().activeScene(), scene);
        SkinShop* shop = game.world().FindObjectOfType<SkinShop>();
        // GoogleTest's ASSERT macros need a function returning void, and this one returns a
        // reference. An exception ends the test as a failure just as well.
        if (!shop) throw std::runtime_error("no skin page");
        return *shop;
    }
    // Returns the shared skin object itself, so tests can compare addresses. An unknown name gives
    // none, which is turned into an exception here so that a misspelled name cannot pass for a
    // skin.
    static const Skin& Named(Family family, const std::string& name) {
        const Skin& skin = SkinData::GetSkinFromName(SkinData::GetSkins(family), name);
        if (&skin == &SkinData::none) throw std::runtime_error("no skin " + name);
        return skin;
    }
    // Hidden cards are passed over, since a card that is not in use may still point at a skin.
    static SkinCard& CardOf(SkinShop& shop, const Skin& skin) {
        for (SkinCard* card : shop.cards)
            if (card->skin == &skin && card->gameObject().activeSelf()) return *card;
        throw std::runtime_error("no card shows " + skin.name);
    }
    static void GiveGems(int gems) { ShopData::GiveGems(gems, "", false, ""); }
    // Asks about the whole hierarchy, so a part that is switched on under a hidden parent counts
    // as not shown. The checks that use activeSelf look at the object's own switch alone.
    static bool Shown(const engine::Component* part) { return part->gameObject().activeInHierarchy(); }
    static bool Shown(const engine::GameObject* part) { return part->activeInHierarchy(); }

    engine::Engine game;
};

// ---- the cards ----

TEST_F(SkinShopTest, CardsShowTheFamilysSkinsCheapestFirstKeepingTheLoadOrderOfEqualPrices) {
    // Enough skins of few prices that a sort which is not stable reorders the equal ones.
    SkinContent content("SkinShopSort");
    // The price follows i * 7 % 3: skins 0, 1, 2, 3 cost 0, 10, 20, 0, which makes 14 free skins
    // and 13 at each of the other prices, all interleaved. Numbering from 100 keeps three digits,
    // so file-name order is also number order.
    for (int i = 0; i < 40; ++i)
        content.Add("vorlashStyle" + std::to_string(100 + i), R"({"unit": "VORLASH", "cost": )" + std::to_string((i * 7 % 3) * 10) + "}");
    engine::Resources::SetRoot(content.root);
    SkinShop& shop = Open();
    shop.SelectUnit(Family::VORLASH);
    SkinData::SkinList loaded;  // in file-name order
    for (int i = 0; i < 40; ++i) loaded.push_back(&Named(Family::VORLASH, "vorlashStyle" + std::to_string(100 + i)));

    // One pass per price over the load order gives the stable result without calling a sort.
    SkinData::SkinList expected;
    for (int cost : {0, 10, 20})
        for (const Skin* skin : loaded)
            if (skin->cost == cost) expected.push_back(skin);
    EXPECT_EQ(SkinShop::SkinsCheapestFirst(Family::VORLASH), expected);
    // Only as many skins as the page has cards can be compared, so this covers the cheapest ones.
    for (size_t i = 0; i < shop.cards.size(); ++i) {
        ASSERT_TRUE(shop.cards[i]->gameObject().activeSelf()) << "card " << i;
        EXPECT_EQ(shop.cards[i]->skin, expected[i]) << "card " << i;
    }
    // Sorting for the page has to work on a copy, because the load order also decides which free
    // skin is the default.
    EXPECT_EQ(SkinData::GetSkins(Family::VORLASH), loaded) << "the shared list keeps its order";
    EXPECT_EQ(SkinData::GetCurrentSkin(Family::VORLASH).name, "vorlashStyle100") << "the first free skin in load order is worn";
}

TEST_F(SkinShopTest, ChoosingAFamilyMarksItsTileAndShowsItsPictureTitleAndWornSkin) {
    SkinShop& shop = Open();
    shop.unitsToDisplays.at(Family::QUENRIK)->button->Press();
    for (const auto& [family, display] : shop.unitsToDisplays)
        EXPECT_EQ(Shown(display->selectedStar), family == Family::QUENRIK) << Skin::FamilyName(family);
    // The pictures are told apart by object name, and the one for QUENRIK is called "valkyrie".
    // The others must be off, or two figures would overlap.
    for (engine::Transform* picture : shop.selectedImage->transform().children())
        EXPECT_EQ(picture->gameObject().activeSelf(), picture->gameObject().name == "valkyrie") << picture->gameObject().name;
    EXPECT_EQ(shop.selectedUnitTitle->text(), "QUENRIK");
    const Skin& worn = SkinData::GetCurrentSkin(Family::QUENRIK);
    EXPECT_EQ(shop.selectedSkinPanel->selectedSkin, &worn);
    // Each bool adds 0 or 1, so these count the cards that show the part.
    int glowing = 0, ticked = 0, priced = 0;
    for (SkinCard* card : shop.cards) {
        // An unused card is skipped before its skin is read.
        if (!card->gameObject().activeSelf()) continue;
        glowing += Shown(card->glow);
        ticked += Shown(card->checkBox);
        priced += Shown(card->costDisplay);
        EXPECT_EQ(Shown(card->checkBox), card->skin == &worn) << card->skin->name;
        EXPECT_NE(card->skinImage->vectorShape, nullptr) << card->skin->name << " has its card picture";
    }
    EXPECT_EQ(glowing, 1);
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(priced, 3) << "the three sets cost gems, the free skin shows no price";
}

// ---- buying and equipping ----

struct PurchaseCase {
    const char* name;
    // Gems missing from the price: 0 gives the exact cost, 1 gives one gem less.
    int gemsShort;
    bool bought;
};

class SkinPageBuyTest : public SkinShopTest, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(SkinPageBuyTest, TheBuyButtonPaysTheExactPriceOrRefusesWithTheErrorSound) {
    const PurchaseCase& c = GetParam();
    SkinShop& shop = Open();
    const Skin& golden = Named(Family::VORLASH, "vorlashGolden");
    GiveGems(golden.cost - c.gemsShort);
    shop.SelectUnit(Family::VORLASH);
    // Pressing a card only selects the skin. Paying takes the second press, on the panel's buy
    // button.
    CardOf(shop, golden).button->Press();
    ASSERT_EQ(shop.selectedSkinPanel->selectedSkin, &golden);
    ASSERT_TRUE(Shown(shop.selectedSkinPanel->buyButton));
    // Starts after the card was pressed, so that the first name recorded belongs to the buy
    // button.
    SoundManager::Recording sounds;
    shop.selectedSkinPanel->buyButton->Press();

    EXPECT_EQ(SkinData::IsPurchased(&golden), c.bought);
    EXPECT_EQ(ShopData::gems, c.bought ? 0 : golden.cost - c.gemsShort);
    EXPECT_EQ(&SkinData::GetCurrentSkin(Family::VORLASH) == &golden, c.bought) << "a bought skin is worn at once";
    // Only the first sound is fixed, as wearing the new skin may add others after it.
    EXPECT_EQ(sounds.Names().front(), c.bought ? "purchase" : "Error");
    // After a refusal the button stays, so the player can try again with more gems. After a
    // purchase the skin is worn and there is nothing left to buy.
    EXPECT_EQ(Shown(shop.selectedSkinPanel->buyButton), !c.bought);
    if (c.bought) EXPECT_TRUE(Shown(CardOf(shop, golden).checkBox)) << "the cards show the new skin worn";
}

INSTANTIATE_TEST_SUITE_P(Gems, SkinPageBuyTest,
                         testing::Values(PurchaseCase{"ExactlyEnough", 0, true}, PurchaseCase{"OneGemShort", 1, false}),
                         [](const testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

TEST_F(SkinShopTest, EquippingAnOwnedSkinDressesTheNextBattlesUnitsAndGivesTheirPerk) {
    // Lives outside the block because the panel's callback captures it by reference and it is read
    // after the block has ended.
    int redressed = 0;
    {
        SkinShop& shop = Open();
        shop.selectedSkinPanel->redressArmory = [&redressed] { ++redressed; };
        const Skin& golden = Named(Family::VORLASH, "vorlashGolden");
        // Bought for free and behind the page's back: the skin is owned but not yet worn, which is
        // the state in which the equip button appears.
        SkinData::Purchase(golden, true);
        shop.SelectUnit(Family::VORLASH);
        CardOf(shop, golden).button->Press();
        ASSERT_TRUE(Shown(shop.selectedSkinPanel->equipButton));
        EXPECT_FALSE(Shown(shop.selectedSkinPanel->buyButton));
        shop.selectedSkinPanel->equipButton->Press();
        EXPECT_EQ(&SkinData::GetCurrentSkin(Family::VORLASH), &golden);
        EXPECT_FALSE(Shown(shop.selectedSkinPanel->equipButton)) << "the skin worn offers no button";
        EXPECT_EQ(shop.unitsToDisplays.at(Family::VORLASH)->shownSkin, &golden);
    }
    // Equipping calls the hook exactly once. Selecting the family and the card must not call it.
    EXPECT_EQ(redressed, 1);
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    // A berserker wears the skin of the VORLASH family, so the choice made on the page has to
    // reach it through SkinData.
    Unit& sword = battle.Place(battle.Friendly(), UnitType::BERSERKER, {-10, -3});
    EXPECT_EQ(sword.GetCurrentSkin().name, "vorlashGolden");
    EXPECT_TRUE(sword.GetCurrentSkin().hasLifeSteal);
    const engine::Slot* weapon = sword.skeletonAnimation->skeleton().FindSlot(Skin::SLOT_WEAPON);
    ASSERT_TRUE(weapon && weapon->GetAttachment());
    // rfind with position 0 can match only at the very start, so a result of 0 means the name
    // begins with "Golden/".
    EXPECT_EQ(weapon->GetAttachment()->Name().rfind("Golden/", 0), 0u) << weapon->GetAttachment()->Name();
}

TEST_F(SkinShopTest, OverARunningBattleAnOwnedSkinShowsTheNoticeInsteadOfEquip) {
    // No battle is running here. The scene's name alone makes the panel refuse to equip.
    SkinShop& shop = Open(SelectedSkinPanel::BATTLE_SCENE);
    const Skin& jade = Named(Family::ARCHER, "archerJade");
    SkinData::Purchase(jade, true);
    shop.SelectUnit(Family::ARCHER);
    CardOf(shop, jade).button->Press();
    EXPECT_FALSE(Shown(shop.selectedSkinPanel->equipButton));
    EXPECT_TRUE(Shown(shop.selectedSkinPanel->noEquipDuringActiveGame));
    // The refusal must also leave the worn skin as it was, not just hide the button.
    EXPECT_NE(&SkinData::GetCurrentSkin(Family::ARCHER), &jade);

    // This skin is not owned, so the panel has to swap the notice for the buy button.
    CardOf(shop, Named(Family::ARCHER, "archerGolden")).button->Press();
    EXPECT_TRUE(Shown(shop.selectedSkinPanel->buyButton)) << "skins are still bought in battle";
    EXPECT_FALSE(Shown(shop.selectedSkinPanel->noEquipDuringActiveGame));
}

TEST_F(SkinShopTest, ThePickerScriptPressesTheFourthCardAndThenTheBuyButton) {
    SkinShop& shop = Open();
    shop.SelectUnit(Family::MINER);
    // Cards count from 0, so index 3 is the fourth. The gems given match its price exactly, and a
    // balance of 0 afterwards shows that this skin was paid for.
    SkinCard& fourth = *shop.cards[3];
    GiveGems(fourth.skin->cost);
    // One call does both steps, selecting the card and buying its skin.
    shop.GetComponent<SkinPickerScript>()->BuySkinCard4();
    EXPECT_TRUE(SkinData::IsPurchased(fourth.skin));
    EXPECT_EQ(ShopData::gems, 0);
}

// ---- the description ----

TEST_F(SkinShopTest, EachDescriptionLineHasABoxAndTheUnusedBoxesHide) {
    SkinContent content("SkinShopLines");
    // Two lines against three boxes leaves one box over, which must hide. The lines reuse keys
    // from the game's localization so that there is a real translation to compare with.
    content.Add("minerTwoLines", R"({"unit": "MINER", "description": ["Skin/minerGolden/Line1", "Skin/minerFrost/Line1"]})");
    content.Add("minerNoLines", R"({"unit": "MINER", "cost": 5})");
    engine::Resources::SetRoot(content.root);
    SkinShop& shop = Open();
    SelectedSkinPanel& panel = *shop.selectedSkinPanel;
    // Fetched once and kept, because the same boxes are filled again for each skin selected.
    const std::vector<SkinDescriptionBox*> boxes = panel.descriptionTransform->GetComponentsInChildren<SkinDescriptionBox>(true);
    ASSERT_EQ(boxes.size(), 3u);

    shop.SelectSkin(Named(Family::MINER, "minerTwoLines"));
    EXPECT_TRUE(Shown(boxes[0]));
    EXPECT_TRUE(Shown(boxes[1]));
    EXPECT_FALSE(Shown(boxes[2]));
    EXPECT_EQ(boxes[0]->description->text(), engine::Localization::GetTranslation("Skin/minerGolden/Line1"));
    EXPECT_EQ(boxes[1]->description->text(), engine::Localization::GetTranslation("Skin/minerFrost/Line1"));
    const auto* first = boxes[0]->GetComponent<engine::RectTransform>();
    // The vertical axis points up, so lower means a smaller y: with the first box at -10 and a
    // height of 30, the second belongs at -40.
    EXPECT_FLOAT_EQ(boxes[1]->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                    first->anchoredPosition.y - first->Size().y) << "the second line sits under the first";

    // Comes after the skin with two lines on purpose, so that the boxes it filled have to be
    // hidden again.
    shop.SelectSkin(Named(Family::MINER, "minerNoLines"));
    for (SkinDescriptionBox* box : boxes) EXPECT_FALSE(Shown(box));
}

// ---- the picker ----

TEST_F(SkinShopTest, ThePickerCopiesCardsForAUnitWithMoreSkinsThanCardsAndHidesTheRestLater) {
    SkinContent content("SkinShopPicker");
    // Six skins are more than the cards the menu starts with, which forces it to make copies.
    for (int i = 0; i < 6; ++i) content.Add("archerStyle" + std::to_string(i), R"({"unit": "ARCHER", "cost": 10})");
    content.Add("minerPlain", R"({"unit": "MINER"})");
    engine::Resources::SetRoot(content.root);
    SkinShop& shop = Open();
    SelectSkinMenu& menu = *shop.selectSkinMenu;
    shop.OpenSkinMenu();
    // The menu needs a frame after opening before its cards are looked at.
    game.RunFrames(1);
    // Guards the test itself: with six or more cards from the start, no copying would take place.
    ASSERT_LT(menu.cards.size(), 6u);

    menu.ShowSkinSelection(Family::ARCHER);
    ASSERT_EQ(menu.cards.size(), 6u);
    for (size_t i = 0; i < menu.cards.size(); ++i) {
        EXPECT_TRUE(Shown(menu.cards[i])) << i;
        // A copy has to hang under the same holder as the first cards, or it would not be laid out
        // with them.
        EXPECT_EQ(menu.cards[i]->gameObject().parent(), menu.cardHolder) << i;
        EXPECT_EQ(menu.cards[i]->skin, SkinData::GetSkins(Family::ARCHER)[i]) << "cards in list order";
        EXPECT_TRUE(Shown(menu.cards[i]->buySkinButton)) << i;
    }
    // The miner has one skin here, so card 0 is reused and the other five are hidden. The list
    // keeps its six cards for the next family that needs them.
    menu.ShowSkinSelection(Family::MINER);
    EXPECT_TRUE(Shown(menu.cards[0]));
    for (size_t i = 1; i < menu.cards.size(); ++i) EXPECT_FALSE(Shown(menu.cards[i])) << i;
    EXPECT_FALSE(Shown(menu.cards[0]->selectButton)) << "the skin worn offers no button";
    // The worn skin's card must not react to a press either, as hiding its button alone would
    // leave the card itself clickable.
    EXPECT_FALSE(menu.cards[0]->cardButton->interactable);
}

TEST_F(SkinShopTest, ThePickerBuysAndSelectsAndItsBackLeadsToTheFamiliesThenCloses) {
    SkinShop& shop = Open();
    SelectSkinMenu& menu = *shop.selectSkinMenu;
    shop.OpenSkinMenu();
    game.RunFrames(1);
    // The family tiles are found by name, so each tile object has to be named after its family.
    menu.selectUnit->FindChild("ZENDRITH")->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(Shown(menu.selectSkin));
    const Skin& frost = Named(Family::ZENDRITH, "zendrithFrost");
    GiveGems(frost.cost);
    SelectSkinCard* card = nullptr;
    for (SelectSkinCard* shown : menu.cards)
        if (shown->skin == &frost) card = shown;
    ASSERT_NE(card, nullptr);
    card->buySkinButton->Press();
    // As on the page, buying in the picker also puts the skin on.
    EXPECT_EQ(&SkinData::GetCurrentSkin(Family::ZENDRITH), &frost);
    EXPECT_EQ(ShopData::gems, 0);
    EXPECT_FALSE(Shown(card->buySkinButton));

    // Back undoes one step at a time: first from the skins to the families, then from the families
    // out of the menu.
    menu.backButton->Press();
    EXPECT_TRUE(Shown(menu.selectUnit));
    menu.backButton->Press();
    EXPECT_FALSE(Shown(&menu.gameObject()));
    // The page behind has its own tiles, which must follow a change made in the picker.
    EXPECT_EQ(shop.unitsToDisplays.at(Family::ZENDRITH)->shownSkin, &frost) << "the page shows what the picker changed";
}

TEST_F(SkinShopTest, ThePickerListsEveryFamilyThatHasSkins) {
    SkinContent content("SkinShopFamilies");
    content.Add("minerPlain", R"({"unit": "MINER"})");
    content.Add("giantStone", R"({"unit": "GIANT", "cost": 10})");
    engine::Resources::SetRoot(content.root);
    // The page lives in the engine held by the fixture, so the menu outlives the reference that
    // Open returns.
    SelectSkinMenu& menu = *Open().selectSkinMenu;
    for (Family family : SelectSkinMenu::families) {
        // The giant's only skin costs gems, so a family is listed for having skins at all, not for
        // having a free one.
        const bool hasSkins = family == Family::MINER || family == Family::GIANT;
        // The tile's own switch is read because the menu was not opened in this test.
        EXPECT_EQ(menu.selectUnit->FindChild(std::string(Skin::FamilyName(family)))->activeSelf(), hasSkins)
            << Skin::FamilyName(family);
    }
}

// Counterpart of CardOf for the picker: cards hidden after a larger family are skipped, as they
// may still hold its skins.
SelectSkinCard& PickerCardOf(const SelectSkinMenu& menu, const Skin& skin) {
    for (SelectSkinCard* card : menu.cards)
        if (card->skin == &skin && card->gameObject().activeSelf()) return *card;
    throw std::runtime_error("no picker card shows " + skin.name);
}

struct KeptFamilyCase {
    const char* name;
    Family family;
    const char* skin;
    const char* set;  // the prefix of the set's attachment names
    // The unit placed in the battle. Castle archers have no type of their own, so theirs is an
    // ordinary archer that is turned into one later.
    UnitType wearer;
};

class PickerFamilyTest : public SkinShopTest, public testing::WithParamInterface<KeptFamilyCase> {};

// Follows one purchase through three places: the figure on the picker's card, the armory's
// callback and a unit in the next battle. Each weapon is checked by the set's prefix, such as
// "Golden/", so the exact piece may vary.
TEST_P(PickerFamilyTest, ASkinBoughtThereDressesTheArmoryAndTheNextBattle) {
    const KeptFamilyCase& c = GetParam();
    int redressed = 0;
    {
        SkinShop& shop = Open();
        shop.selectedSkinPanel->redressArmory = [&redressed] { ++redressed; };
        SelectSkinMenu& menu = *shop.selectSkinMenu;
        shop.OpenSkinMenu();
        game.RunFrames(1);
        menu.selectUnit->FindChild(std::string(Skin::FamilyName(c.family)))->GetComponent<engine::Button>()->Press();
        const Skin& skin = Named(c.family, c.skin);
        GiveGems(skin.cost);
        SelectSkinCard& card = PickerCardOf(menu, skin);
        // Checked before buying, since the card's figure previews its own skin and not the one
        // worn.
        const engine::Slot* shown = card.figure->skeleton().FindSlot(Skin::SLOT_WEAPON);
        ASSERT_TRUE(shown && shown->GetAttachment());
        EXPECT_EQ(shown->GetAttachment()->Name().rfind(c.set, 0), 0u) << "the card's figure wears " << shown->GetAttachment()->Name();
        card.buySkinButton->Press();
        EXPECT_EQ(&SkinData::GetCurrentSkin(c.family), &skin);
        EXPECT_EQ(ShopData::gems, 0);
        // The card is looked up again by its skin, so the check holds even if the purchase
        // refilled the cards.
        EXPECT_TRUE(Shown(PickerCardOf(menu, skin).wornLabel));
    }
    EXPECT_EQ(redressed, 1) << "the armory's figures are dressed again";
    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    Unit& unit = battle.Place(battle.Friendly(), c.wearer, {-10, -3});
    // The cast gives null for the giant, which skips this step. The archer was dressed as an
    // ordinary one when placed, so after turning it the slots have to be set again to pick up the
    // castle family's skin.
    if (auto* archer = dynamic_cast<Archer*>(&unit)) {
        archer->TurnToCastleArcher();
        archer->SetSlotsFromCampaignData(archer->skeletonAnimation->skeleton());
    }
    const engine::Slot* weapon = unit.skeletonAnimation->skeleton().FindSlot(Skin::SLOT_WEAPON);
    ASSERT_TRUE(weapon && weapon->GetAttachment());
    EXPECT_EQ(weapon->GetAttachment()->Name().rfind(c.set, 0), 0u) << weapon->GetAttachment()->Name();
}

INSTANTIATE_TEST_SUITE_P(Families, PickerFamilyTest,
                         testing::Values(KeptFamilyCase{"CastleArchers", Family::CASTLE_ARCHER, "castleGolden", "Golden/", UnitType::ARCHER},
                                         KeptFamilyCase{"Giant", Family::GIANT, "giantJade", "Jade/", UnitType::GIANT}),
                         [](const testing::TestParamInfo<KeptFamilyCase>& info) { return std::string(info.param.name); });

// A sash cannot be bought or chosen. Which one counts as worn follows from the set the troops
// wear, so the test dresses the troops and makes no choice for the statue.
TEST_F(SkinShopTest, TheStatuesSkinsAreNotSoldAndTheSashOfTheSetTheTroopsWearShowsWorn) {
    SkinShop& shop = Open();
    SelectSkinMenu& menu = *shop.selectSkinMenu;
    shop.OpenSkinMenu();
    game.RunFrames(1);
    for (Family troop : SkinShop::units)
        for (const Skin* skin : SkinData::GetSkins(troop))
            if (skin->GetType() == "golden") {
                // The skin must be owned before SetSkin accepts it, and the free purchase leaves
                // the gem count alone.
                SkinData::Purchase(*skin, true);
                SkinData::SetSkin(troop, skin->name, true);
            }
    // Plenty of gems, so a missing buy button cannot be put down to a lack of money.
    GiveGems(10000);
    menu.ShowSkinSelection(Family::STATUE);
    for (const Skin* sash : SkinData::GetSkins(Family::STATUE)) {
        SelectSkinCard& card = PickerCardOf(menu, *sash);
        // Names the sash in a failure message, which would otherwise not tell which pass of the
        // loop failed.
        SCOPED_TRACE(sash->name);
        EXPECT_FALSE(Shown(card.buySkinButton));
        EXPECT_FALSE(Shown(card.selectButton));
        EXPECT_TRUE(Shown(card.icon)) << "the sash is pictured";
        EXPECT_EQ(Shown(card.wornLabel), sash->name == "statueGolden");
        // Each sash shows exactly one of the two: the worn label on the golden one, the note on
        // the others.
        EXPECT_EQ(Shown(card.sashNote), sash->name != "statueGolden");
        // The card can still be pressed although both buttons are hidden. The gem count after the
        // loop shows that no press bought anything.
        card.cardButton->Press();
    }
    EXPECT_EQ(ShopData::gems, 10000) << "pressing a sash buys nothing";
    EXPECT_FALSE(SkinData::IsPurchased(&Named(Family::STATUE, "statueFrost")));
}

// ---- the figures ----

TEST_F(SkinShopTest, EveryTileWearsItsFamilysSkinOnTheUnitsSkeleton) {
    SkinShop& shop = Open();
    for (const auto& [family, display] : shop.unitsToDisplays) {
        SCOPED_TRACE(std::string(Skin::FamilyName(family)));
        const Skin& worn = SkinData::GetCurrentSkin(family);
        EXPECT_EQ(display->shownSkin, &worn);
        const engine::Slot* weapon = display->figure->skeleton().FindSlot(Skin::SLOT_WEAPON);
        ASSERT_TRUE(weapon && weapon->GetAttachment());
        // The expected name comes from the same lookup by family, skin and slot, so new art needs
        // no change here.
        EXPECT_EQ(weapon->GetAttachment()->Name(), *SkinData::GetAttachment(family, worn.name, Skin::SLOT_WEAPON, 10));
        // An entry on track 0 means an animation is playing. Without one the figure would stay
        // frozen in its pose.
        EXPECT_FALSE(display->figure->state().GetCurrent(0) == nullptr) << "the figure stands and breathes";
    }
}

}  // namespace
