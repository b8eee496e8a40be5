#pragma once
// A headless battle on the HUD's fixture field (tests/fixtures/hud): no mines, an idle enemy,
// 1000 gold for the player, the kinds the level offers (miner 50, sword 150, archer 150, giant
// 300 gold). The battle is started unless the test wants it waiting. The inventory, the
// campaign and the restart flag are left as a fresh game has them. Sounds asked for are recorded.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../FreshSaves.h"
#include "../battle/BattleFixture.h"
#include "app/core/SoundManager.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudUnitButton.h"
#include "campaign/core/CampaignData.h"
#include "economy/core/ShopData.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

inline const std::string HUD_FIXTURES = std::string(STATUEFALL_FIXTURES_DIR) + "/hud";

class HudBattle : public BattleFixture {
public:
    explicit HudBattle(const std::string& level = "Battle", bool started = true) : BattleFixture(level, HUD_FIXTURES) {
        if (started) Start();
    }
    ~HudBattle() {
        fresh_saves::Use();
        Hud::startNextBattleAtOnce = false;
    }

    Hud& hud() const { return *Hud::instance; }
    engine::Button& BuildButton(int index) const { return *hud().unitBuildButtons.at(static_cast<size_t>(index)); }
    HudUnitButton& UnitButton(int index) const { return *BuildButton(index).GetComponent<HudUnitButton>(); }
    // A frame, so per-frame displays catch up.
    void Frame() { engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS); }
    engine::GameObject& Part(const std::string& path) const {
        engine::GameObject* found = hud().gameObject().FindChild(path);
        if (!found) throw std::runtime_error("the HUD has no " + path);
        return *found;
    }
    engine::Button& ButtonAt(const std::string& path) const { return *Part(path).GetComponent<engine::Button>(); }

    SoundManager::Recording sounds;
};
