#pragma once
// Campaign level 11: a battle of the base rules in falling snow, after an introduction of
// 4 messages.
#include "campaign/IntroductionLevel.h"

class Level11 : public engine::ComponentOf<Level11, IntroductionLevel> {
public:
    engine::GameObject* snow = nullptr;

    Level11();

protected:
    void BeforeStart() override;
};
