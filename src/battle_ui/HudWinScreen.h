#pragma once
// The win screen's figures: the gems this battle granted (the battle sets its reward only after
// the screen is up, so the count follows it every frame, and counts up as the reward effect's
// gems land), the battle's length and the level's win message.
#include "platform/Component.h"

namespace engine {
class Text;
}

class HudWinScreen : public engine::ComponentOf<HudWinScreen> {
public:
    // For a level without a win message of its own.
    static constexpr const char* DEFAULT_MESSAGE = "Battle/WinMessage";

    engine::Text* gemsText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* winMessageText = nullptr;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;
    void Update() override;

    // The granted gems that have landed in the counter.
    static int ShownReward();
    // Writes the landed gems to `text` when they changed from `shown`.
    static void ShowReward(engine::Text* text, int& shown);

private:
    int shownGems = -1;
};
