/*
 * Supplies four introduction terms and leaves play to IntroductionLevel.
 */
#include "campaign/Level6.h"

Level6::Level6() { welcomeTerms = {"Level6/welcome1", "Level6/welcome2", "Level6/welcome3", "Level6/welcome4"}; }
