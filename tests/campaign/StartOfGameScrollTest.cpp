// The scroll before a campaign battle: shown over a paused field with the level's texts when
// the battle waits, closed by its button into a running battle, never shown when the battle
// started by itself.
#include "CampaignFixture.h"
#include "app/BattleScene.h"
#include "battle/Game.h"
#include "battle/Level.h"
#include "battle_ui/Hud.h"
#include "campaign/StartOfGameScroll.h"
#include "campaign/core/CampaignData.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "campaign/CampaignLevels.h"
#include "units/UnitKinds.h"

namespace {

class StartOfGameScrollTest : public CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        UnitKinds::Register();
        CampaignLevels::Register();
        BattleScene::Register(engine.scenes());
    }
    StartOfGameScroll* OpenBattle(const std::string& level) {
        Game::levelToLoad = level;
        engine.scenes().LoadAsync(BattleScene::SCENE_NAME);
        engine.RunFrames(4);
        return engine.world().FindObjectOfType<StartOfGameScroll>();
    }
    engine::Engine engine;
};

// Every campaign level's script starts its battle, so a plain level waits here with a scroll.
TEST_F(StartOfGameScrollTest, AWaitingBattleShowsTheLevelsTextsAndStartsWhenClosed) {
    engine.scenes().Register("Waiting", [](engine::World& world) {
        Game& game = BattleScene::Build(world, "Test/Standard");
        StartOfGameScroll::Build(dynamic_cast<Hud*>(game.view)->gameObject());
    });
    engine.scenes().LoadAsync("Waiting");
    engine.RunFrames(4);
    StartOfGameScroll* scroll = engine.world().FindObjectOfType<StartOfGameScroll>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_FALSE(Game::instance->hasStarted);
    EXPECT_TRUE(scroll->screen->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(scroll->title->text().empty());
    EXPECT_EQ(scroll->title->text(), engine::Localization::GetTranslation(Level::instance->title));
    EXPECT_EQ(scroll->objective->text(), engine::Localization::GetTranslation(Level::instance->toWin));
    scroll->screen->FindChild("Scroll/Start")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(Game::instance->hasStarted);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(scroll->screen->activeSelf());
}

TEST_F(StartOfGameScrollTest, ABattleThatStartsByItselfNeverShowsIt) {
    StartOfGameScroll* scroll = OpenBattle("Level1");
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(Game::instance->hasStarted) << "the tutorial starts itself";
    EXPECT_FALSE(scroll->screen->activeSelf());
}

TEST_F(StartOfGameScrollTest, ATestLevelHasNoScroll) {
    EXPECT_EQ(OpenBattle("Test/Standard"), nullptr);
}

// The thirteen campaign levels each start their battle in their script (the tutorial, the
// ambushes, the introductions, the finale), so none waits on the scroll; a level class that
// forgot would hang behind a hidden scroll.
class CampaignLevelStart : public StartOfGameScrollTest, public testing::WithParamInterface<int> {};

TEST_P(CampaignLevelStart, StartsItselfAndKeepsTheScrollHidden) {
    StartOfGameScroll* scroll = OpenBattle(CampaignData::LevelName(GetParam()));
    ASSERT_NE(scroll, nullptr) << "a campaign battle has the scroll ready";
    EXPECT_TRUE(Game::instance->hasStarted);
    EXPECT_FALSE(scroll->screen->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevelStart, testing::Range(1, CampaignData::LEVEL_COUNT + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
