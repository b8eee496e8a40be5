/*
 * Supplies the introduction's terms; all other behaviour comes from IntroductionLevel.
 */
#include "campaign/Level3.h"

Level3::Level3() { welcomeTerms = {"level3/welcome1", "level3/welcome2", "level3/welcome3", "level3/welcome4", "level3/welcome5"}; }
