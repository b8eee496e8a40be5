#pragma once
// Campaign level 4: a battle of the base rules after an introduction of 6 messages.
#include "campaign/IntroductionLevel.h"

class Level4 : public engine::ComponentOf<Level4, IntroductionLevel> {
public:
    Level4();
};
