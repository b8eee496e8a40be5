/*
 * Supplies five introduction terms and overrides nothing of IntroductionLevel.
 */
#include "campaign/Level5.h"

Level5::Level5() { welcomeTerms = {"Level5/welcome1", "Level5/welcome2", "Level5/welcome3", "Level5/welcome4", "Level5/welcome5"}; }
