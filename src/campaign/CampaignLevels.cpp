/*
 * Ties each campaign level's name to a function that adds that level's component to a game object
 * and returns it as a Level, so a battle can pick its rules by a string at run time. Register has
 * to run before such a name is looked up.
 */
#include "campaign/CampaignLevels.h"

#include "battle/LevelFactory.h"
#include "campaign/AmbushLevel.h"
#include "campaign/ArenaLevel.h"
#include "campaign/GiantBossLevel.h"
#include "campaign/LastAmbushLevel.h"
#include "campaign/Level11.h"
#include "campaign/Level12.h"
#include "campaign/Level3.h"
#include "campaign/Level4.h"
#include "campaign/Level5.h"
#include "campaign/Level6.h"
#include "campaign/Level7.h"
#include "campaign/Level8.h"
#include "campaign/Level9.h"
#include "campaign/Tutorial.h"
#include "campaign/VorlashCounterLevel.h"

namespace {

// T must derive from Level, since the new component is returned as a Level&. The name is a
// separate string: renaming a class leaves it unchanged, and level files go on matching it.
template <class T>
void RegisterLevel(const char* name) {
    LevelFactory::Register(name, [](engine::GameObject& object) -> Level& { return object.AddComponent<T>(); });
}

}  // namespace

void CampaignLevels::Register() {
    RegisterLevel<Tutorial>("Tutorial");
    RegisterLevel<AmbushLevel>("AmbushLevel");
    RegisterLevel<Level3>("Level3");
    RegisterLevel<Level4>("Level4");
    RegisterLevel<Level5>("Level5");
    RegisterLevel<Level6>("Level6");
    RegisterLevel<Level7>("Level7");
    RegisterLevel<Level8>("Level8");
    RegisterLevel<Level9>("Level9");
    RegisterLevel<LastAmbushLevel>("LastAmbushLevel");
    RegisterLevel<Level11>("Level11");
    RegisterLevel<Level12>("Level12");
    RegisterLevel<GiantBossLevel>("GiantBossLevel");
    RegisterLevel<VorlashCounterLevel>("VorlashCounterLevel");
    RegisterLevel<ArenaLevel>("ArenaLevel");
}
