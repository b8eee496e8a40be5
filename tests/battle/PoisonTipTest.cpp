// The first poisoning in a player's life shows the poison tip; the store remembers it for
// every later battle.
#include <gtest/gtest.h>

#include "../FreshSaves.h"
#include "BattleFixture.h"
#include "storage/Save.h"

namespace {

// The seen flag lives in a store that outlasts a single battle, so the saves are made fresh both
// before a test and after it. Neither test then depends on the other's flag.
class PoisonTip : public testing::Test {
protected:
    PoisonTip() { fresh_saves::Use(); }
    ~PoisonTip() override { fresh_saves::Use(); }

    static bool TipShown(const BattleFixture& battle) { return battle.game->tutorialMessage->activeSelf(); }
};

TEST_F(PoisonTip, TheFirstPoisoningShowsTheTipForFourSeconds) {
    BattleFixture battle("Plain");
    battle.Start();
    battle.Place(battle.Friendly(), UnitType::BERSERKER, {12, -3.5f}).Poison(3);
    // The flag is expected as soon as Poison returns, before the tip has run its time.
    EXPECT_EQ(Save::provider().GetInt(Unit::SEEN_POISON_KEY), 1);
    EXPECT_TRUE(TipShown(battle));
    EXPECT_EQ(battle.CurrentLevel().CurrentMessage(), "tip_poison");
    battle.RunSeconds(Level::TIP_SECONDS + 0.5f);
    EXPECT_FALSE(TipShown(battle));
}

TEST_F(PoisonTip, APlayerWhoHasSeenItIsNotToldAgain) {
    // Set before the battle is built, as for a returning player; the poison itself must still
    // work, and only the tip is held back.
    Save::provider().SetInt(Unit::SEEN_POISON_KEY, 1);
    BattleFixture battle("Plain");
    battle.Start();
    Unit& unit = battle.Place(battle.Friendly(), UnitType::BERSERKER, {12, -3.5f});
    unit.Poison(3);
    EXPECT_TRUE(unit.IsPoisoned());
    EXPECT_NE(battle.CurrentLevel().CurrentMessage(), "tip_poison");
}

}  // namespace
