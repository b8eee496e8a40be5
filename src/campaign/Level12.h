#pragma once
// Campaign level 12: a battle of the base rules in falling snow, after an introduction of
// 3 messages.
#include "campaign/IntroductionLevel.h"

class Level12 : public engine::ComponentOf<Level12, IntroductionLevel> {
public:
    engine::GameObject* snow = nullptr;

    Level12();

protected:
    void BeforeStart() override;
};
