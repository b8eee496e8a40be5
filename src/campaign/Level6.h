#pragma once
// Campaign level 6: a battle of the base rules after an introduction of 4 messages.
#include "campaign/IntroductionLevel.h"

class Level6 : public engine::ComponentOf<Level6, IntroductionLevel> {
public:
    Level6();
};
