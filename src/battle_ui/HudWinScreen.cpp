/*
 * Fills in the win screen: battle time and message once each time it is enabled, the gem count
 * again on every update. The count comes from the battle's reward and the player's two gem
 * balances, and a remembered last value keeps the text from being rewritten when nothing changed.
 */
#include "battle_ui/HudWinScreen.h"

#include <algorithm>
#include <cmath>

#include "battle/Game.h"
#include "battle/Level.h"
#include "battle/UtilsLocale.h"
#include "economy/core/ShopData.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

void HudWinScreen::Describe(engine::Fields& f) {
    f.reference("gemsText", gemsText);
    f.reference("timeText", timeText);
    f.reference("winMessageText", winMessageText);
}

void HudWinScreen::OnEnable() {
    // No count is ever negative, so -1 forces the Update call below to write the text at once,
    // even for a reward of 0.
    shownGems = -1;
    if (timeText) timeText->SetText(Game::FormatTime(static_cast<int>(std::floor(engine::Time::timeSinceLevelLoad()))));
    if (winMessageText) {
        const std::string term = Level::instance ? Level::instance->winMessage : "";
        winMessageText->SetText(Utils::Locale::GetTranslation(term.empty() ? DEFAULT_MESSAGE : term));
    }
    Update();
}

// The reward less the gems still flying: the shown balance lags the balance by them.
int HudWinScreen::ShownReward() {
    // With a reward of 50, a balance of 200 and a displayed balance of 170.5, 29.5 gems are in
    // flight; that rounds up to 30, so 20 have landed.
    const int reward = Game::instance ? Game::instance->gemReward : 0;
    const float flying = static_cast<float>(ShopData::gems) - ShopData::gemsToDisplay;
    return reward - static_cast<int>(std::ceil(std::max(0.0f, flying)));
}

void HudWinScreen::ShowReward(engine::Text* text, int& shown) {
    // Gems in flight can exceed this reward, and the clamp then shows 0 rather than a negative
    // count.
    const int gems = std::clamp(ShownReward(), 0, Game::instance ? Game::instance->gemReward : 0);
    if (gems == shown || !text) return;
    shown = gems;
    text->SetText("+" + std::to_string(gems));
}

void HudWinScreen::Update() { ShowReward(gemsText, shownGems); }
