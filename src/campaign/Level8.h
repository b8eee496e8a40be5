#pragma once
// Campaign level 8: a battle of the base rules after an introduction of 4 messages.
#include "campaign/IntroductionLevel.h"

class Level8 : public engine::ComponentOf<Level8, IntroductionLevel> {
public:
    Level8();
};
