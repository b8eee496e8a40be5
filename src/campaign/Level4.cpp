/*
 * Supplies six introduction terms; IntroductionLevel does all the rest.
 */
#include "campaign/Level4.h"

Level4::Level4() { welcomeTerms = {"level4/welcome1", "level4/welcome2", "level4/welcome3", "level4/welcome4", "level4/welcome5", "level4/welcome6"}; }
