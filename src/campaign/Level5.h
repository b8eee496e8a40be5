#pragma once
// Campaign level 5: a battle of the base rules after an introduction of 5 messages.
#include "campaign/IntroductionLevel.h"

class Level5 : public engine::ComponentOf<Level5, IntroductionLevel> {
public:
    Level5();
};
