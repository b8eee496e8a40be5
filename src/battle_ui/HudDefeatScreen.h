#pragma once
// The defeat screen shows the level's tip, so a lost battle teaches something for the next try,
// and the gems the defeat still pays, counting up as they land.
#include "platform/Component.h"

namespace engine {
class Text;
}

class HudDefeatScreen : public engine::ComponentOf<HudDefeatScreen> {
public:
    // For a level without a tip of its own.
    static constexpr const char* DEFAULT_TIP = "Battle/DefeatTip";

    engine::Text* description = nullptr;
    engine::Text* gemsText = nullptr;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;
    void Update() override;

private:
    int shownGems = -1;
};
