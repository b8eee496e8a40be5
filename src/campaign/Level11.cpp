/*
 * Lists the introduction's message terms and keeps the object that Snowfall::Show returns.
 */
#include "campaign/Level11.h"

#include "campaign/Snowfall.h"

Level11::Level11() { welcomeTerms = {"Level11/welcome1", "Level11/welcome2", "Level11/welcome3", "Level11/welcome4"}; }

void Level11::BeforeStart() { snow = Snowfall::Show(); }
