// A game killed with SIGKILL just after the skin page sold a skin keeps the skin, worn, and
// has paid for it once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "../FreshSaves.h"
#include "KilledChild.h"
#include "economy/SelectedSkinPanel.h"
#include "economy/SkinCard.h"
#include "economy/SkinShop.h"
#include "economy/core/ShopData.h"
#include "economy/core/SkinData.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "units/UnitKinds.h"

namespace {

namespace fs = std::filesystem;
using Family = Kelvora::Skin::SkinableUnit;

// The balance the test starts from and must find again after each purchase. Each child is given
// exactly the price of its skin and spends it, so a payment lost or taken twice moves the total
// off 1000.
constexpr int SPARE_GEMS = 1000;
const char* const SKINS[] = {"vorlashJade", "vorlashGolden", "vorlashFrost"};

// Returns a reference into the skin list and not a copy, because BuyOnThePage finds the card to
// press by comparing addresses.
const Kelvora::Skin& Named(const std::string& name) {
    return SkinData::GetSkinFromName(SkinData::GetSkins(Family::VORLASH), name);
}

// Gives the skin's price and buys it on the page as a player does, then reports.
void BuyOnThePage(const fs::path& folder, const std::string& name, int reportTo) {
    fresh_saves::Use(folder);
    UnitKinds::Register();
    const Kelvora::Skin& skin = Named(name);
    ShopData::GiveGems(skin.cost, "", false, "");
    engine::Engine game;
    game.scenes().Register(SkinShop::SCENE_NAME, SkinShop::Build);
    game.scenes().LoadAsync(SkinShop::SCENE_NAME);
    // The scene is loaded asynchronously, so frames must run before the shop is looked up; the
    // result of that lookup is dereferenced at once.
    game.RunFrames(3);
    SkinShop& shop = *game.world().FindObjectOfType<SkinShop>();
    shop.SelectUnit(Family::VORLASH);
    for (SkinCard* card : shop.cards)
        if (card->skin == &skin) card->button->Press();
    shop.selectedSkinPanel->buyButton->Press();
    // Reported only after the buy button's press has returned. The child then pauses without any
    // further work, so the purchase has to be in the saves by now to survive the kill.
    killed_child::Report(reportTo, 1);
}

TEST(KilledAfterSkinPurchase, TheSkinIsOwnedAndWornAndPaidForOnce) {
    const fs::path folder = fresh_saves::EmptyFolder("KilledAfterSkinPurchase");
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    fresh_saves::Use(folder);
    ShopData::GiveGems(SPARE_GEMS, "", false, "");
    for (const char* name : SKINS) {
        SCOPED_TRACE(name);
        // With no delay, the kill follows as soon as the parent has read the report. A child that
        // ends before reporting gives 0.
        const int reported =
            killed_child::RunAndKill([&](int reportTo) { BuyOnThePage(folder, name, reportTo); }, std::chrono::microseconds(0));
        ASSERT_EQ(reported, 1) << "the purchase never completed";
        // The child bought the skin in its own copy of memory, so the parent must reload from the
        // folder to see it. The next child is forked from this reloaded state.
        fresh_saves::Use(folder);
        ShopData::Load();
        EXPECT_TRUE(SkinData::IsPurchased(Family::VORLASH, name));
        EXPECT_EQ(SkinData::GetCurrentSkin(Family::VORLASH).name, name);
        EXPECT_EQ(ShopData::gems, SPARE_GEMS) << "the price was given, then paid once";
    }
    fresh_saves::Use();
    fs::remove_all(folder);
}

}  // namespace
