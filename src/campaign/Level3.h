#pragma once
// Campaign level 3: a battle of the base rules after an introduction of 5 messages.
#include "campaign/IntroductionLevel.h"

class Level3 : public engine::ComponentOf<Level3, IntroductionLevel> {
public:
    Level3();
};
