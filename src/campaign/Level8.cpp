/*
 * Supplies four introduction terms; the battle itself is inherited from IntroductionLevel.
 */
#include "campaign/Level8.h"

Level8::Level8() { welcomeTerms = {"Level8/welcome1", "Level8/welcome2", "Level8/welcome3", "Level8/welcome4"}; }
