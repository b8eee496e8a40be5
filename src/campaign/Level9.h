#pragma once
// Campaign level 9: a battle of the base rules after an introduction of 3 messages.
#include "campaign/IntroductionLevel.h"

class Level9 : public engine::ComponentOf<Level9, IntroductionLevel> {
public:
    Level9();
};
