/*
 * Supplies three introduction terms; the battle itself is inherited from IntroductionLevel.
 */
#include "campaign/Level9.h"

Level9::Level9() { welcomeTerms = {"Level9/welcome1", "Level9/welcome2", "Level9/welcome3"}; }
