/*
 * Lists three introduction terms and brings on snow before the start.
 */
#include "campaign/Level12.h"

#include "campaign/Snowfall.h"

Level12::Level12() { welcomeTerms = {"Level12/welcome1", "Level12/welcome2", "Level12/welcome3"}; }

void Level12::BeforeStart() { snow = Snowfall::Show(); }
